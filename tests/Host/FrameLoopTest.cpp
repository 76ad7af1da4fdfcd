/*
 * Checks that the frame loop runs and presents frames only when something needs them, and that
 * timers keep their pace meanwhile. AdvancePaced lets the engine choose its frames over a stretch
 * of time and reports how many ran and how many were presented, whereas AdvanceFrames forces a
 * given number. A still screen may wait up to LongestWaitSeconds between frames, which gives the
 * upper bounds used here.
 */
#include "Host/FrameLoop.h"

#include "Host/Controls/Canvas.h"
#include "Host/Controls/Text.h"
#include "Host/HeadlessDriver.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Host/Tweens/TweenRunner.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Quorvane::Kestravon::Host {
namespace {

using Scene::Routine;
using Scene::Wait;

// Adds nothing of its own; the tests need a component to start routines and timers on.
struct Owner : Scene::ComponentOf<Owner> { };

// A canvas with one text, settled: its first frames have been shown.
class FrameLoopTest : public ::testing::Test {
protected:
    FrameLoopTest()
    {
        canvas.AddComponent<Controls::Canvas>();
        label.GetNode().SetSizeDelta({300.0f, 60.0f});
        label.SetText("label");
        // Without these frames, the first drawing of the scene would count as a change in the
        // tests.
        driver.AdvanceFrames(2);
    }

    HeadlessDriver driver;
    Engine& engine = driver.GetEngine();
    Scene::Node& canvas = engine.CreateNode("Canvas");
    Controls::Text& label = engine.CreateNode("Label", &canvas).AddComponent<Controls::Text>();
    Owner& owner = engine.CreateNode("Owner").AddComponent<Owner>();
};

TEST_F(FrameLoopTest, AStillScreenIsNotDrawnAgainAndItsFramesAreFew)
{
    label.SetText("still");
    driver.AdvanceFrames(1);
    const int presented = driver.Backend().PresentedFrames();

    const auto run = driver.AdvancePaced(10.0);
    EXPECT_EQ(run.framesPresented, 0);
    EXPECT_EQ(driver.Backend().PresentedFrames(), presented);
    EXPECT_LE(run.framesRun, static_cast<long long>(10.0 / FrameLoop::LongestWaitSeconds) + 1);

    label.SetText("changed");
    EXPECT_EQ(driver.AdvancePaced(1.0).framesPresented, 1) << "one change, one frame drawn";
    EXPECT_EQ(driver.Backend().LastFrame(), engine.LastDrawList());
}

TEST_F(FrameLoopTest, WhatMovesGetsEveryFrame)
{
    engine.Tweens().MoveAnchored(label.GetNode(), {0.0f, 300.0f}, 2.0f);
    const auto run = driver.AdvancePaced(1.0);
    EXPECT_NEAR(static_cast<double>(run.framesRun), 60.0, 2.0);
    EXPECT_EQ(run.framesPresented, run.framesRun);

    // A label counting up every frame from an update, no tween or timer involved.
    int count = 0;
    // The routine holds a reference to count, so no frame may run it after count has gone.
    owner.StartRoutine(Routine::Loop([this, &count] {
        label.SetText(std::to_string(++count));
        return Wait::Frame();
    }));
    driver.AdvanceSeconds(2.0f); // the tween is over
    EXPECT_NEAR(static_cast<double>(driver.AdvancePaced(1.0).framesPresented), 60.0, 2.0);
}

TEST_F(FrameLoopTest, RepeatingTimersKeepTheirPaceWhenStillFramesAreLeftOut)
{
    struct Case {
        const char* clock;
        float timeScale;
        bool realTime;
        int expectedCalls;
    };
    const Case cases[] = {
        {"game time", 1.0f, false, 100},
        {"game time at half speed", 0.5f, false, 50},
        {"game time standing still", 0.0f, false, 0},
        {"real time", 0.0f, true, 100},
    };
    // In 100.01 real seconds a one-second timer fires 100 times at full speed. At half speed
    // 50.005 game seconds pass, which gives 50 calls, and at scale 0 none. The extra 0.01 keeps
    // rounding from losing a call due at exactly 100.
    for (const Case& row : cases) {
        engine.Time().SetTimeScale(row.timeScale);
        int calls = 0;
        if (row.realTime) {
            owner.StartRoutine(Routine::Loop([&calls] {
                ++calls;
                return Wait::RealSeconds(1.0f);
            }));
            calls = 0; // the first step runs at once
        } else {
            owner.InvokeRepeating([&calls] { ++calls; }, 1.0f, 1.0f);
        }
        const double gameTimeBefore = engine.Time().TimeSinceStart();
        const auto run = driver.AdvancePaced(100.0 + 0.01);
        EXPECT_EQ(calls, row.expectedCalls) << row.clock;
        EXPECT_NEAR(engine.Time().TimeSinceStart() - gameTimeBefore, 100.01 * row.timeScale, 1e-3) << row.clock;
        // Each call may cost one frame on top of those the longest wait brings.
        EXPECT_LE(run.framesRun, static_cast<long long>(100.01 / FrameLoop::LongestWaitSeconds) + calls + 1)
            << row.clock << ": the timer's wake-ups, not 60 frames a second";
        // The callbacks refer to this row's calls, so none may run on into the next row.
        owner.StopAllRoutines();
    }
}

TEST_F(FrameLoopTest, AHiddenScreenIsNotDrawnAndIsDrawnAgainWhenShown)
{
    driver.Backend().SetScreenShown(false);
    label.SetText("behind the taskbar");
    // At 20 seconds the tween outlasts the 10 hidden ones, so there is something moving the whole
    // time.
    engine.Tweens().MoveAnchored(label.GetNode(), {0.0f, 300.0f}, 20.0f);
    const auto hidden = driver.AdvancePaced(10.0);
    EXPECT_EQ(hidden.framesPresented, 0);
    EXPECT_LE(hidden.framesRun, static_cast<long long>(10.0 / FrameLoop::LongestWaitSeconds) + 1)
        << "a hidden window's animation runs no frames of its own";

    // Left running, the tween would ask for a frame all the time, and the single frame owed for
    // the earlier changes could not be told apart.
    engine.Tweens().KillAll(label.GetNode());
    driver.Backend().SetScreenShown(true);
    EXPECT_EQ(driver.AdvancePaced(1.0).framesPresented, 1);
    EXPECT_EQ(driver.Backend().LastFrame(), engine.LastDrawList());
}

TEST_F(FrameLoopTest, TheEngineSaysWhenTheNextFrameIsDue)
{
    driver.AdvanceFrames(1);
    EXPECT_TRUE(std::isinf(engine.SecondsUntilDue())) << "nothing runs";

    owner.StartRoutine(Routine::Steps({[] { return Wait::RealSeconds(0.5f); }}));
    // The wait counts from the start of the routine, so a frame of 0.1 leaves 0.4 of the 0.5
    // seconds.
    driver.AdvanceFrames(1, 0.1f);
    EXPECT_NEAR(engine.SecondsUntilDue(), 0.4, 1e-4);

    engine.Time().SetTimeScale(0.5f);
    // The old wait would be due sooner and hide the new one, as the answer is the earliest of all
    // due times.
    owner.StopAllRoutines();
    owner.StartRoutine(Routine::Steps({[] { return Wait::GameSeconds(1.0f); }}));
    driver.AdvanceFrames(1, 0.1f);
    // The frame used 0.05 of the one game second, and the remaining 0.95 take 1.9 real seconds at
    // half speed.
    EXPECT_NEAR(engine.SecondsUntilDue(), 1.9, 1e-4) << "game time runs at half speed";

    engine.Tweens().MoveAnchored(label.GetNode(), {0.0f, 300.0f}, 1.0f).SetDelay(0.5f);
    driver.AdvanceFrames(1, 0.1f);
    // The delay has 0.45 game seconds left, so 0.9 real ones, which comes before the routine's
    // remaining 1.8.
    EXPECT_NEAR(engine.SecondsUntilDue(), 0.9, 1e-4) << "a delayed tween starts moving then";

    owner.StartRoutine(Routine::Steps({[] { return Wait::Until([] { return false; }); }}));
    driver.AdvanceFrames(1, 0.1f);
    EXPECT_EQ(engine.SecondsUntilDue(), 0.0) << "a condition is tested every frame";
}

} // namespace
} // namespace Quorvane::Kestravon::Host
