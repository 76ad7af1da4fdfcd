/*
 * Steps a headless engine by hand and checks when waiting routines resume. The fixture owns the
 * driver, takes the engine from it and puts an owner component on a node; Note makes steps that
 * leave their name in a shared list. A test starts a routine or timer, advances frames or seconds,
 * then looks at that list or at a counter.
 */
#include "Host/HeadlessDriver.h"
#include "Host/Scene/ComponentRegistry.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Host::Scene {
namespace {

struct Owner : ComponentOf<Owner> { };

class RoutineTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order: engine needs driver and owner needs engine, so
    // these three must keep this sequence.
    HeadlessDriver driver;
    Engine& engine = driver.GetEngine();
    Owner& owner = engine.CreateNode("Owner").AddComponent<Owner>();
    std::vector<std::string> steps;

    Routine::Step Note(std::string name, Wait wait)
    {
        return [this, name = std::move(name), wait] {
            steps.push_back(name);
            return wait;
        };
    }
};

TEST_F(RoutineTest, GameSecondsStopWithTheTimeScaleRealSecondsDoNot)
{
    struct Case {
        float timeScale;
        Wait wait;
        bool resumedAfterOneSecond;
    };
    // Ten frames of 0.1 s pass per row. At scale 0.25 they make 0.25 game seconds, short of the
    // 0.5 asked for; at scale 0 game time stands still while the real wait ends.
    const Case cases[] = {
        {1.0f, Wait::GameSeconds(0.5f), true},
        {0.0f, Wait::GameSeconds(0.5f), false},
        {0.0f, Wait::RealSeconds(0.5f), true},
        {0.25f, Wait::GameSeconds(0.5f), false},
    };
    for (const Case& row : cases) {
        steps.clear();
        engine.Time().SetTimeScale(row.timeScale);
        owner.StartRoutine(Routine::Steps({Note("first", row.wait), Note("second", Wait::Done())}));
        EXPECT_EQ(steps, std::vector<std::string> {"first"}) << "the first step runs at once";
        driver.AdvanceSeconds(1.0f, 0.1f);
        EXPECT_EQ(steps.size() == 2, row.resumedAfterOneSecond) << "time scale " << row.timeScale;
        // A row that did not resume leaves its routine waiting; left alive, it could write
        // "second" into a later row's list.
        owner.StopAllRoutines();
    }
}

TEST_F(RoutineTest, FrameAndConditionWaits)
{
    bool ready = false;
    owner.StartRoutine(Routine::Steps(
        {Note("a", Wait::Frame()), Note("b", Wait::Until([&] { return ready; })), Note("c", Wait::Done())}));
    EXPECT_EQ(steps.size(), 1u);
    driver.AdvanceFrames(1);
    EXPECT_EQ(steps.size(), 2u);
    driver.AdvanceFrames(3);
    EXPECT_EQ(steps.size(), 2u);
    ready = true;
    driver.AdvanceFrames(1);
    EXPECT_EQ(steps.back(), "c");
}

TEST_F(RoutineTest, RoutineStartedDuringAFrameWaitsForTheNextOne)
{
    struct Starter : ComponentOf<Starter> {
        int* resumed = nullptr;
        void Start() override
        {
            StartRoutine(Routine::Steps({[] { return Wait::Frame(); },
                [this] {
                    ++*resumed;
                    return Wait::Done();
                }}));
        }
    };
    int resumed = 0;
    engine.CreateNode("Starter").AddComponent<Starter>().resumed = &resumed;
    driver.AdvanceFrames(1);
    EXPECT_EQ(resumed, 0);
    driver.AdvanceFrames(1);
    EXPECT_EQ(resumed, 1);
}

TEST_F(RoutineTest, RoutinesStopWhenTheirComponentIsDisabledAndRepeatingTimersRepeat)
{
    int ticks = 0;
    RoutineHandle handle = owner.InvokeRepeating([&] { ++ticks; }, 0.5f, 1.0f);
    // This runs one frame past the third tick; the fourth is not due before 3.5 seconds.
    driver.AdvanceSeconds(2.55f, 0.05f);
    EXPECT_EQ(ticks, 3); // at 0.5, 1.5 and 2.5 seconds
    EXPECT_TRUE(handle.IsRunning());
    owner.SetEnabled(false);
    EXPECT_FALSE(handle.IsRunning());
    owner.SetEnabled(true);
    // Ticks would come at 3.5 and 4.5 seconds if enabling the component revived the timer.
    driver.AdvanceSeconds(2.0f, 0.05f);
    EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineTest, ARepeatingTimerKeepsItsPaceWhateverTheFramesLengths)
{
    // Frames of 70 ms end a one-second wait 50 ms late; the next second starts where the last
    // one was due, not where the frame noticed it.
    int ticks = 0;
    owner.InvokeRepeating([&] { ++ticks; }, 1.0f, 1.0f);
    // Counting each second from the frame that noticed the last one would take 15 frames, or 1.05
    // s, per tick and give 57 ticks.
    driver.AdvanceSeconds(60.05f, 0.07f);
    EXPECT_EQ(ticks, 60);
}

TEST_F(RoutineTest, LoopRunsUntilItsStepSaysDone)
{
    int count = 0;
    owner.StartRoutine(Routine::Loop([&] { return ++count < 3 ? Wait::Frame() : Wait::Done(); }));
    // The first two calls return Frame and the third Done; the spare frames would expose a loop
    // that went on.
    driver.AdvanceFrames(5);
    EXPECT_EQ(count, 3);
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Scene
