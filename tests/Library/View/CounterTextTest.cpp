/*
 * Drives a counter that runs its displayed number towards a target, and records the changes and
 * completions it reports. Setting a value either jumps at once or fixes a speed, after which each
 * frame moves the number by whole units until it arrives. The expected frame counts follow from
 * that rounding, so they depend on the 1/60 s frame length. Completion is reported once for a
 * value that is reached, and not for a run that a newer value replaces.
 */
#include "Library/View/CounterText.h"

#include <gtest/gtest.h>

#include <vector>

#include "Host/Controls/Text.h"
#include "Host/HeadlessDriver.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

// A counter in a text view, recording what it reports, run in frames of 1/60 s.
class CounterTextTest : public ::testing::Test {
protected:
    CounterTextTest()
    {
        Host::Scene::Node& node = driver_.GetEngine().CreateNode("Cash");
        text_ = &node.AddComponent<Host::Controls::Text>();
        counter_ = &node.AddComponent<CounterText>();
        counter_->SetChangeHandler([this](std::int64_t value) { changes_.push_back(value); });
        counter_->SetCompleteHandler([this] { ++completions_; });
        driver_.AdvanceFrames();
    }

    // Frames until the counter shows its value (at most limit).
    int FramesToReach(int limit = 1000)
    {
        int frames = 0;
        while (counter_->DisplayedValue() != counter_->GetRealValue() && frames < limit) {
            driver_.AdvanceFrames();
            ++frames;
        }
        return frames;
    }

    Host::HeadlessDriver driver_;
    Host::Controls::Text* text_ = nullptr;
    CounterText* counter_ = nullptr;
    std::vector<std::int64_t> changes_;
    int completions_ = 0;
};

TEST_F(CounterTextTest, AJumpOfAThousandRunsForAboutTwoSecondsInRisingSteps)
{
    // The speed is the difference over two seconds, 1000 / 2 = 500 a second. Each frame moves 8
    // units and drops the fraction, so the run takes 1000 / 8 = 125 frames and not 120.
    counter_->SetRealValue(1000, true);
    EXPECT_EQ(counter_->ChangeSpeed(), 500);
    driver_.AdvanceFrames();
    EXPECT_EQ(text_->GetText(), "8"); // 500 / 60 = 8.3, whole units
    // The one added is the frame already run above.
    const int frames = 1 + FramesToReach();
    EXPECT_EQ(frames, 125);
    EXPECT_EQ(text_->GetText(), "1000");
    EXPECT_EQ(completions_, 1);
    ASSERT_EQ(changes_.size(), 125U);
    for (std::size_t i = 1; i < changes_.size(); ++i) {
        EXPECT_GT(changes_[i], changes_[i - 1]);
    }
    driver_.AdvanceFrames(10);
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(changes_.size(), 125U);
}

TEST_F(CounterTextTest, RunsAndImmediateValues)
{
    struct Case {
        const char* name;
        std::int64_t from;
        std::int64_t to;
        bool animated;
        std::int64_t speed;
        int frames;
    };
    // Half the difference gives the speed, but at least 1 either way, as for 0 to 1 and 3 to 2. A
    // step is also at least one unit: at speed 5 a frame is worth less than 0.1, yet 10 units take
    // 10 frames.
    const Case cases[] = {
        {"without animation at once", 0, 700, false, 0, 0},
        {"the value on screen at once", 40, 40, true, 0, 0},
        {"one unit on the next frame", 0, 1, true, 1, 1},
        {"a small difference one unit a frame", 0, 10, true, 5, 10},
        {"down from a thousand", 1000, 0, true, -500, 125},
        {"down by one", 3, 2, true, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        counter_->SetRealValue(c.from, false);
        // Setting the starting value without animation completes by itself, so the count is
        // cleared before the value under test.
        completions_ = 0;
        counter_->SetRealValue(c.to, c.animated);
        EXPECT_EQ(counter_->ChangeSpeed(), c.speed);
        // A value that needs no frames completes inside SetRealValue; the others complete later,
        // on the frame that reaches them.
        EXPECT_EQ(completions_, c.frames == 0 ? 1 : 0);
        EXPECT_EQ(FramesToReach(), c.frames);
        EXPECT_EQ(text_->GetText(), std::to_string(c.to));
        EXPECT_EQ(completions_, 1);
    }
}

TEST_F(CounterTextTest, ASecondValueWhileRunningRestartsFromTheShownValueAndCompletesOnce)
{
    counter_->SetRealValue(1000, true);
    driver_.AdvanceFrames(30);
    const std::int64_t shown = counter_->DisplayedValue();
    // 30 frames of 8 units. From here to 100 the difference is -140, hence the speed of -70.
    ASSERT_EQ(shown, 240);
    counter_->SetRealValue(100, true);
    EXPECT_EQ(counter_->ChangeSpeed(), -70);
    FramesToReach();
    EXPECT_EQ(counter_->DisplayedValue(), 100);
    EXPECT_EQ(completions_, 1);
}

TEST_F(CounterTextTest, TheChangeHandlerHearsOnlyNewValuesAndTheFormatFillsTheText)
{
    counter_->SetRealValue(5, false);
    counter_->SetRealValue(5, false);
    counter_->SetRealValue(5, true);
    EXPECT_EQ(changes_, std::vector<std::int64_t>({5}));
    // Setting the same value again is no change but still completes, so three calls give one
    // change and three completions.
    EXPECT_EQ(completions_, 3);

    counter_->SetFormat("{0:N0} $");
    counter_->SetRealValue(1234567, false);
    EXPECT_EQ(text_->GetText(), "1,234,567 $");
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
