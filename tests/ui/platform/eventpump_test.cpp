#include "ui/platform/eventpump.h"

#include <QDialog>
#include <QGuiApplication>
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

// Its release went to another program's window, which this one never sees.
TEST(EventPumpTest, EscapeHeldWhenTheProgramWasLeftIsNoLongerDown) {
    QLineEdit edit;
    edit.show();
    CQtEventPump pump;
    QTest::keyPress(&edit, Qt::Key_Escape);
    EXPECT_TRUE(pump.EscapePressed());
    QApplicationStateChangeEvent left(Qt::ApplicationInactive);
    QCoreApplication::sendEvent(qApp, &left);
    EXPECT_FALSE(pump.EscapePressed());
}

// Its release went to a window that a modal box, which the press brought up (a save given up, a run
// stopped), blocks by then: Qt gives a blocked window no keys.
TEST(EventPumpTest, EscapeHeldWhenAModalBoxOpenedIsNoLongerDown) {
    QLineEdit edit;
    edit.show();
    CQtEventPump pump;
    QTest::keyPress(&edit, Qt::Key_Escape);
    {
        QDialog box(&edit);
        box.setModal(true);
        box.show();
        QTest::keyRelease(edit.windowHandle(), Qt::Key_Escape);
    }
    EXPECT_TRUE(pump.EscapePressed()) << "the press itself";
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
