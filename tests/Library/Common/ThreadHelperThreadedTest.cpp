/*
 * Checks that ThreadHelper carries work from any thread to the main thread. Enqueue only stores an
 * action; the next frame of the driver runs the stored ones in order. The helper is a component on
 * a node of a headless engine, and the tests join the producing thread before advancing a frame,
 * so the results are predictable.
 */
#include "Library/Common/ThreadHelper.h"

#include "Host/HeadlessDriver.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace Quorvane::Kestravon::Library::Common {
namespace {

TEST(ThreadHelperThreadedTest, ActionsFromAnotherThreadRunOnTheMainThreadAtTheNextFrame)
{
    Host::HeadlessDriver driver;
    auto& helper = driver.GetEngine().CreateNode("Helpers").AddComponent<ThreadHelper>();
    driver.AdvanceFrames(1);

    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> ran;
    std::atomic<bool> offMain {false};
    constexpr int Count = 200;
    std::thread producer([&] {
        for (int i = 0; i < Count; ++i) {
            helper.Enqueue([&, i] {
                // The actions also write to the plain vector ran, which is sound only if they run
                // on the main thread.
                offMain = offMain || std::this_thread::get_id() != mainThread;
                ran.push_back(i);
            });
        }
    });
    // Joining first means the 200 actions are queued before the check, so an empty ran shows that
    // Enqueue ran none of them.
    producer.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs inside Enqueue";
    driver.AdvanceFrames(1);
    ASSERT_EQ(ran.size(), static_cast<std::size_t>(Count));
    for (int i = 0; i < Count; ++i) {
        EXPECT_EQ(ran[static_cast<std::size_t>(i)], i);
    }
    EXPECT_FALSE(offMain);
}

TEST(ThreadHelperThreadedTest, ActionEnqueuedByAnActionRunsInTheSameDrainAndAFailureIsIsolated)
{
    Host::HeadlessDriver driver;
    auto& helper = driver.GetEngine().CreateNode("Helpers").AddComponent<ThreadHelper>();
    driver.AdvanceFrames(1);
    std::vector<std::string> ran;
    helper.Enqueue([&] { throw std::runtime_error("broken callback"); });
    helper.Enqueue([&] {
        ran.push_back("outer");
        helper.Enqueue([&] { ran.push_back("inner"); });
    });
    // Joined before the frame, so this action stands in the queue before the drain begins. "inner"
    // is added only while "outer" runs and so comes last; the exception thrown by the first action
    // stops none of them.
    std::thread([&] { helper.Enqueue([&] { ran.push_back("from thread"); }); }).join();
    driver.AdvanceFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string> {"outer", "from thread", "inner"}));
}

TEST(ThreadHelperThreadedTest, WorkFromAnotherThreadWakesAWaitingLoopAtOnce)
{
    Host::HeadlessDriver driver;
    auto& helper = driver.GetEngine().CreateNode("Helpers").AddComponent<ThreadHelper>();
    driver.AdvancePaced(1.0); // the screen stands still: the loop waits for input
    const double asked = driver.GetEngine().Time().UnscaledTimeSinceStart();
    double ranAt = -1.0;
    std::thread([&] { helper.Enqueue([&] { ranAt = driver.GetEngine().Time().UnscaledTimeSinceStart(); }); }).join();
    // The clock read by the action must equal the time read before it was queued: had the loop
    // waited first, ranAt would be later. The initial -1 shows an action that never ran.
    driver.AdvancePaced(1.0);
    EXPECT_DOUBLE_EQ(ranAt, asked) << "it ran on the very next frame, not after the loop's wait";
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Common
