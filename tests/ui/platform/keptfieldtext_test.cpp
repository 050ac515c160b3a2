#include "ui/platform/keptfieldtext.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// What the field shows after the kept text replaced the typed one, the cursor as far from the
// end as it was; a field that shows the kept text already is left alone.
TEST(KeptFieldText, ReplacesTheTypedTextKeepingTheCursorsPlaceFromTheEnd) {
    const struct {
        const char* Typed;
        int Cursor;
        const char* Kept;
        int KeptCursor;
    } cases[] = {
        {"c", 1, "/data/Websites/c", 16},
        {"Hoxme", 3, "Home", 2},
        {"abc", 0, "b", 0},
        {"same", 2, "same", 2},
    };
    for (const auto& c : cases) {
        QLineEdit field;
        field.setText(c.Typed);
        field.setCursorPosition(c.Cursor);
        field.setModified(true);
        QSignalSpy changes(&field, &QLineEdit::textChanged);
        ShowKeptText(field, c.Kept);
        EXPECT_EQ(field.text(), c.Kept);
        EXPECT_EQ(field.cursorPosition(), c.KeptCursor) << c.Typed;
        EXPECT_TRUE(field.isModified()) << c.Typed;
        EXPECT_EQ(changes.count(), 0) << c.Typed;
    }
}

// The kept text is one step of the field's undo, after what was typed before it.
TEST(KeptFieldText, UndoGivesBackWhatWasTyped) {
    QLineEdit field;
    field.insert("rel/a.tpl");
    ShowKeptText(field, "/data/Layouts/rel/a.tpl");
    field.undo();
    EXPECT_EQ(field.text().toStdString(), "rel/a.tpl");
    field.undo();
    EXPECT_EQ(field.text().toStdString(), "");
    field.redo();
    field.redo();
    EXPECT_EQ(field.text().toStdString(), "/data/Layouts/rel/a.tpl");
}

} // namespace
