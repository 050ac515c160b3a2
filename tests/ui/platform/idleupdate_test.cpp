/*
 * Checks that a CIdleUpdate callback runs while a 20 ms event loop has nothing else to do, and
 * that it runs no more once the object is destroyed.
 */
#include "ui/platform/idleupdate.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(IdleUpdateTest, TheUpdateRunsWhenTheLoopRunsOutOfWorkAndStopsWithItsObject) {
    int updates = 0;
    auto idle = std::make_unique<CIdleUpdate>([&] { ++updates; });
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_GT(updates, 0);

    idle.reset();
    const int before = updates;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(updates, before);
}

} // namespace
