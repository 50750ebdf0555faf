/*
 * Checks that closures handed to Post, and timers set with After, run only inside Pump, which the
 * tests call directly so that each one picks its own frame length. Every task appends to a list or
 * raises a counter, and the checks between pumps show what ran in which frame. The fixture resets
 * the platform around each test, so no task is carried over from one to the next.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/MainThread.h"
#include "tests/engine/platform/PlatformFixture.h"

using namespace Engine;
using Engine::Testing::PlatformTest;

using MainThreadTest = PlatformTest;

TEST_F(MainThreadTest, WorkPostedFromOtherThreadsRunsInThePumpInOrder) {
    std::vector<int> ran;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) MainThread::Post([&ran, i] { ran.push_back(i); });
    });
    // With the worker joined, all 100 posts are finished before the list is looked at, so it needs
    // no lock.
    worker.join();
    EXPECT_TRUE(ran.empty());
    MainThread::Pump(0.f);
    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[i], i);
}

TEST_F(MainThreadTest, TimersWaitForBothFramesAndSeconds) {
    std::vector<std::string> ran;
    MainThread::After(0.f, [&] { ran.push_back("next"); });
    MainThread::After(
        0.f, [&] { ran.push_back("third frame"); }, 3);
    MainThread::After(0.25f, [&] { ran.push_back("quarter"); });
    MainThread::After(0.1f, [&] { ran.push_back("tenth"); });
    MainThread::Pump(0.05f);
    EXPECT_EQ(ran, (std::vector<std::string>{"next"}));
    MainThread::Pump(0.05f);
    EXPECT_EQ(ran.size(), 2u) << "0.1 s have passed";
    // Time adds up over the pumps. The second makes 0.1 s and two frames, enough for "tenth" only;
    // the third makes three frames but 0.15 s, so "quarter" still waits.
    MainThread::Pump(0.05f);
    EXPECT_EQ(ran.back(), "third frame");
    MainThread::Pump(1.f);
    EXPECT_EQ(ran.back(), "quarter");
    EXPECT_EQ(MainThread::PendingCount(), 0u);
}

TEST_F(MainThreadTest, OneLongFrameRunsTheMostOverdueFirst) {
    std::vector<int> ran;
    MainThread::After(0.3f, [&] { ran.push_back(3); });
    MainThread::After(0.1f, [&] { ran.push_back(1); });
    MainThread::After(0.2f, [&] { ran.push_back(2); });
    MainThread::Pump(1.f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainThreadTest, WorkScheduledDuringAPumpWaitsForTheNext) {
    int runs = 0;
    MainThread::Post([&] {
        MainThread::Post([&] { ++runs; });
        MainThread::After(0.f, [&] { ++runs; });
    });
    MainThread::Pump(1.f);
    EXPECT_EQ(runs, 0);
    MainThread::Pump(1.f);
    EXPECT_EQ(runs, 2);
}

TEST_F(MainThreadTest, CancelAndFailingTasks) {
    int runs = 0;
    auto id = MainThread::After(0.f, [&] { ++runs; });
    uint64_t second = 0;
    // The lambda reads `second` by reference, because the id is only known once the next statement
    // has run. It cancels a timer that is due in the same pump.
    MainThread::After(0.f, [&] { MainThread::Cancel(second); });
    second = MainThread::After(0.f, [&] { ++runs; });
    MainThread::Post([] { throw std::runtime_error("boom"); });
    MainThread::Post([&] { ++runs; });
    EXPECT_TRUE(MainThread::Cancel(id));
    EXPECT_FALSE(MainThread::Cancel(id));
    LogCapture log;
    MainThread::Pump(0.f);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(runs, 1) << "the cancelled timers did not run; the task after the throw did";
}
