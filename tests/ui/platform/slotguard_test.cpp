/*
 * Checks RunGuarded, which runs a body and turns a thrown loom::CLW_Message or std::exception into
 * a message with the caption "Error" in the current language, returning false; a body that ends
 * normally returns true and shows nothing. The last test checks that CGuardedApplication reports
 * an exception escaping event delivery through the dialogs given by SetDialogs.
 */
#include "runtime/CLW_Message.h"
#include "support/res/texts.h"
#include "tests/ui/common/scripteddialogs.h"
#include "ui/platform/guardedapplication.h"
#include "ui/platform/slotguard.h"

#include <QEvent>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(SlotGuardTest, AParserMessageIsShownAsAnError) {
    CScriptedDialogs dialogs;
    EXPECT_FALSE(RunGuarded(dialogs, [] { throw loom::CLW_Message("incomplete", 0); }));
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].m_Text, "incomplete");
    EXPECT_EQ(dialogs.Calls()[0].m_Caption, "Error");
}

TEST(SlotGuardTest, AStandardExceptionIsShownAsAnError) {
    CScriptedDialogs dialogs;
    EXPECT_FALSE(RunGuarded(dialogs, [] { throw std::runtime_error("disk full"); }));
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"disk full"});
}

TEST(SlotGuardTest, ABodyThatEndsShowsNothing) {
    CScriptedDialogs dialogs;
    int runs = 0;
    EXPECT_TRUE(RunGuarded(dialogs, [&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST(SlotGuardTest, TheCaptionFollowsTheLanguage) {
    CScriptedDialogs dialogs;
    // English is restored before the assertion, so a failing assertion cannot leave German set for
    // later tests.
    g_eLanguage = eGerman;
    RunGuarded(dialogs, [] { throw std::runtime_error("x"); });
    g_eLanguage = eEnglish;
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].m_Caption, "Fehler");
}

/// An object whose event handling throws, as an unguarded slot would.
class CThrowingObject : public QObject {
public:
    // The exception escapes event(); the test expects the application to stop it before sendEvent
    // returns.
    bool event(QEvent*) override { throw loom::CLW_Message("unguarded", 0); }
};

TEST(SlotGuardTest, TheApplicationCatchesWhatASlotLetThrough) {
    // Holds only if the test program runs under a CGuardedApplication; otherwise the assertion
    // stops the test.
    auto* app = dynamic_cast<CGuardedApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    CScriptedDialogs dialogs;
    app->SetDialogs(&dialogs);
    CThrowingObject object;
    QEvent event(QEvent::User);
    // A caught exception leaves the event unhandled, so sendEvent returns false.
    EXPECT_FALSE(QCoreApplication::sendEvent(&object, &event));
    // Cleared before the dialogs go out of scope, so the application keeps no pointer to them.
    app->SetDialogs(nullptr);
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"unguarded"});
}

} // namespace
