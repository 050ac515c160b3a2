#include "ui/platform/eventpump.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(EventPumpTest, EscapeIsSeenOnceAndOtherKeysAreNot) {
    QLineEdit edit;
    edit.show();
    CQtEventPump pump;
    EXPECT_FALSE(pump.EscapePressed());
    QTest::keyClick(&edit, Qt::Key_A);
    EXPECT_FALSE(pump.EscapePressed());
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_TRUE(pump.EscapePressed());
    EXPECT_FALSE(pump.EscapePressed()); // the query forgets a press that is over
}

TEST(EventPumpTest, EscapeHeldDownIsSeenUntilReleased) {
    QLineEdit edit;
    edit.show();
    CQtEventPump pump;
    QTest::keyPress(&edit, Qt::Key_Escape);
    EXPECT_TRUE(pump.EscapePressed());
    EXPECT_TRUE(pump.EscapePressed());
    QTest::keyRelease(&edit, Qt::Key_Escape);
    EXPECT_FALSE(pump.EscapePressed());
}

TEST(EventPumpTest, PendingEventsRun) {
    CQtEventPump pump;
    bool ran = false;
    QMetaObject::invokeMethod(
        &pump, [&] { ran = true; }, Qt::QueuedConnection);
    pump.ProcessPendingEvents();
    EXPECT_TRUE(ran);
}

} // namespace
