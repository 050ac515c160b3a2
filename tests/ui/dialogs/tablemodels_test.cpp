/*
 * Tests the four table models that put the folder, colour, font and replacement tables into Qt
 * item views. Each test builds a table, wraps it in its model with a scripted dialogs object, and
 * drives the model only through the Qt model calls: headerData, data, setData and flags. It then
 * checks the table rows and the messages the dialogs object recorded. Refused edits must leave the
 * row unchanged and show one message each. The shared language setting is global, so the Language
 * guard sets it for a test and puts it back to English.
 */
#include "site/program/programtexts.h"
#include "support/res/texts.h"
#include "tests/ui/common/scripteddialogs.h"
#include "ui/dialogs/colortablemodel.h"
#include "ui/dialogs/foldertablemodel.h"
#include "ui/dialogs/fonttablemodel.h"
#include "ui/dialogs/replacementtablemodel.h"

#include <QColor>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The exact message expected after each refused constant or folder name, compared with what the
// scripted dialogs recorded.
const char* const kNameRule =
    "The names for constants may contain alphanumic characters or the underscore only";

/// The horizontal headers of a model, joined by "|".
QString Headers(const QAbstractItemModel& xModel) {
    // Reads every column's horizontal display header, so an empty header still adds its separator;
    // the colour table's four headers give "Explanation|Constant|Color Value|".
    QStringList headers;
    for (int column = 0; column < xModel.columnCount(); ++column)
        headers << xModel.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return headers.join('|');
}

/// The language for one test, English again afterwards.
class Language {
public:
    // Writes the global language that the header texts are read from; the destructor sets it back
    // to English so a failed check cannot leave German for the later tests.
    explicit Language(ELanguage xLanguage) { g_eLanguage = xLanguage; }
    ~Language() { g_eLanguage = eEnglish; }
};

} // namespace

TEST(TableModels, HeadersInEnglishAndGerman) {
    CFolderTable folders;
    CColorTable colors;
    CFontTable fonts;
    CReplacementTable replacements;
    CScriptedDialogs dialogs;
    struct Case {
        ELanguage language;
        QString folders, colors, fonts, replacements;
    };
    // The colour headers end in "|" because their fourth column, the sample, has an empty header.
    for (const Case& c :
         {Case{eEnglish, "Name|Folder on the computer|Folder on the web-server",
               "Explanation|Constant|Color Value|",
               "Tag|Text|Name|Size|Bold|Italic|Underscore|Color Value|Example",
               "Search for ...|Replace by ..."},
          Case{eGerman, QString::fromUtf8("Name|Verzeichnis auf dem Computer|Verzeichnis auf dem Webserver"),
               QString::fromUtf8("Erkl\u00e4rung|Konstante|Farbwert|"),
               QString::fromUtf8("Tag|Text|Name|Gr\u00f6\u00dfe|Fett|Kursiv|Unterstrichen|Farbwert|Beispiel"),
               "Suchen nach ...|Ersetzen durch ..."}}) {
        // Scoped to one pass of the loop, so the models below are built and read while this
        // language is set.
        Language language(c.language);
        EXPECT_EQ(Headers(CFolderTableModel(folders, dialogs)), c.folders);
        EXPECT_EQ(Headers(CColorTableModel(colors, dialogs)), c.colors);
        EXPECT_EQ(Headers(CFontTableModel(fonts, dialogs)), c.fonts);
        EXPECT_EQ(Headers(CReplacementTableModel(replacements, dialogs)), c.replacements);
    }
}

TEST(FolderTableModel, RefusesABadNameWithOneMessageAndTakesOtherFolders) {
    CFolderTable folders;
    folders.AddFolder("img", "img", "img");
    // Both flags are cleared so the test can show that the refused edits below never set them.
    folders.m_Modified = folders.m_Changed = false;
    CScriptedDialogs dialogs;
    CFolderTableModel model(folders, dialogs);
    // Column 0 is the name; an inner space, a double space and an empty name are each refused.
    for (const char* bad : {"my images", "a  b", ""})
        EXPECT_FALSE(model.setData(model.index(0, 0), bad, Qt::EditRole)) << bad;
    // Three refusals give exactly three messages, none shown twice.
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>(3, kNameRule)); // one each
    EXPECT_FALSE(model.setData(model.index(0, 1), QString::fromUtf8("gr\u0151n"), Qt::EditRole));
    EXPECT_FALSE(model.setData(model.index(0, 2), " pics", Qt::EditRole));
    // The two refused folder edits add one message each, five in all.
    EXPECT_EQ(dialogs.Messages().size(), 5u);
    EXPECT_EQ(folders.Row(0).Name, "img");
    EXPECT_EQ(folders.Row(0).LocalFolder, "img");
    EXPECT_FALSE(folders.m_Modified);

    EXPECT_TRUE(model.setData(model.index(0, 0), "pics", Qt::EditRole));
    EXPECT_TRUE(model.setData(model.index(0, 2), "/static/pics", Qt::EditRole));
    // The pasted line break is dropped, so "Bilder\r\n/grün" is stored as "Bilder/grün", in
    // single-byte form with \xFC for ü.
    EXPECT_TRUE(model.setData(model.index(0, 1), QString::fromUtf8("Bilder\r\n/gr\u00fcn"), Qt::EditRole));
    EXPECT_EQ(folders.Row(0).Name, "pics");
    EXPECT_EQ(folders.Row(0).LocalFolder, "Bilder/gr\xFCn");
    EXPECT_EQ(folders.Row(0).WebFolder, "/static/pics");
    EXPECT_TRUE(folders.m_Modified && folders.m_Changed);
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(),
              QString::fromUtf8("Bilder/gr\u00fcn"));
}

TEST(ColorTableModel, EditsExplanationAndConstantOnlyAndShowsTheSampleOnItsColour) {
    CColorTable colors;
    colors.AddColor("new constant", "constant", "white");
    CScriptedDialogs dialogs;
    CColorTableModel model(colors, dialogs);
    // A space in a constant breaks the name rule; an underscore passes.
    EXPECT_FALSE(model.setData(model.index(0, CColorTableModel::colConstant), "dark blue", Qt::EditRole));
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kNameRule});
    EXPECT_TRUE(model.setData(model.index(0, CColorTableModel::colConstant), "dark_blue", Qt::EditRole));
    // An explanation that starts with "//" is refused; this second message brings the count to
    // two.
    EXPECT_FALSE(
        model.setData(model.index(0, CColorTableModel::colExplanation), "// headings", Qt::EditRole));
    EXPECT_TRUE(model.setData(model.index(0, CColorTableModel::colExplanation), "headings", Qt::EditRole));
    EXPECT_EQ(colors.Row(0).Constant, "dark_blue");
    EXPECT_EQ(colors.Row(0).Explanation, "headings");
    EXPECT_EQ(dialogs.Messages().size(), 2u);
    EXPECT_FALSE(model.flags(model.index(0, CColorTableModel::colColor)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, CColorTableModel::colSample)) & Qt::ItemIsEditable);

    // The colour value puts blue in its third byte: 0x00FF0000 shows as "blue" with a background
    // of (0, 0, 255).
    colors.PickColor(0, 0x00FF0000);
    EXPECT_EQ(model.data(model.index(0, CColorTableModel::colColor), Qt::DisplayRole).toString(), "blue");
    EXPECT_EQ(model.data(model.index(0, CColorTableModel::colSample), Qt::BackgroundRole).value<QColor>(),
              QColor(0, 0, 255));
    EXPECT_EQ(model.data(model.index(0, CColorTableModel::colSample), Qt::DisplayRole).toString(),
              "<font name=\"Times New Roman\" size=\"8\" color=\"\">dark_blue</font>");
    // On the dark blue the sample text is white; the yellow value 0x0000FFFF below turns it black.
    EXPECT_EQ(model.data(model.index(0, CColorTableModel::colSample), Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::white))
        << "readable on a dark colour";
    colors.PickColor(0, 0x0000FFFF);
    EXPECT_EQ(model.data(model.index(0, CColorTableModel::colSample), Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::black));
}

TEST(FontTableModel, StylesAreCheckBoxesAndTheNameIsEditedInPlace) {
    CFontTable fonts;
    CScriptedDialogs dialogs;
    CFontTableModel model(fonts, dialogs);
    // A new font table already holds ten rows: row 0 is h1 at size 24 and row 6 is p.
    ASSERT_EQ(model.rowCount(), 10);
    EXPECT_EQ(model.data(model.index(0, CFontTableModel::colTag), Qt::DisplayRole).toString(), "h1");
    EXPECT_EQ(model.data(model.index(6, CFontTableModel::colTag), Qt::DisplayRole).toString(), "p");
    EXPECT_EQ(model.data(model.index(0, CFontTableModel::colSize), Qt::DisplayRole).toInt(), 24);
    // Made after the reads so that it counts only the dataChanged signals from the two edits
    // below.
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    EXPECT_TRUE(model.setData(model.index(0, CFontTableModel::colItalic), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(model.setData(model.index(0, CFontTableModel::colName), "Verdana", Qt::EditRole));
    EXPECT_TRUE(fonts.Row(0).Italic);
    EXPECT_EQ(fonts.Row(0).FontName, "Verdana");
    // The example shows the edit at once: the change takes in its cell.
    const QString example =
        model.data(model.index(0, CFontTableModel::colExample), Qt::DisplayRole).toString();
    EXPECT_TRUE(example.contains("<i>") && example.contains("\"Verdana\"")) << example.toStdString();
    // Each edit sends one signal whose last index, argument 1, lies in the example column, so the
    // changed range reaches the example.
    ASSERT_EQ(changes.count(), 2);
    for (const QList<QVariant>& change : changes)
        EXPECT_EQ(change.at(1).toModelIndex().column(), CFontTableModel::colExample);
    EXPECT_EQ(
        model.data(model.index(0, CFontTableModel::colItalic), Qt::CheckStateRole).value<Qt::CheckState>(),
        Qt::Checked);
    // Size is neither set through setData nor editable in place.
    EXPECT_FALSE(model.setData(model.index(0, CFontTableModel::colSize), 30, Qt::EditRole));
    EXPECT_FALSE(model.flags(model.index(0, CFontTableModel::colSize)) & Qt::ItemIsEditable);
}

TEST(ReplacementTableModel, ASearchTextTheFileCannotCarryIsRefusedAndTheCellKeepsItsText) {
    CReplacementTable replacements;
    replacements.AddReplacement("cake", "<b>cake</b>");
    CScriptedDialogs dialogs;
    CReplacementTableModel model(replacements, dialogs);
    // A leading space, a leading "//" and a leading tab are each refused, and the cell still shows
    // "cake" after each one.
    for (const char* bad : {" cake", "//cake", "\tcake"}) {
        EXPECT_FALSE(model.setData(model.index(0, 0), bad, Qt::EditRole)) << bad;
        EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(), "cake");
    }
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>(3, ProgramText(txtNotReadBack)));
    // Only the search column has these limits: a replacement may start with a space.
    EXPECT_TRUE(model.setData(model.index(0, 1), " <i>cake</i>", Qt::EditRole));
    EXPECT_TRUE(model.setData(model.index(0, 0), "Cake", Qt::EditRole));
    EXPECT_EQ(replacements.Row(0).Search, "Cake");
    EXPECT_EQ(replacements.Row(0).Replacement, " <i>cake</i>");
}
