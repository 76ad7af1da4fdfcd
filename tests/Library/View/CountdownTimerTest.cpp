/*
 * Runs a countdown label against a clock that stands still until a test moves it, so the time left
 * at each drawn frame is exact. A test starts the countdown with a start time and a length, moves
 * the clock, then advances frames; the text changes during those frames and not when the clock
 * moves. The tests cover the choice of format, the limit on redrawing, the single end event, and
 * stopping and restarting.
 */
#include "Library/View/CountdownTimer.h"

#include <gtest/gtest.h>

#include "Host/Clock.h"
#include "Host/Controls/Controls.h"
#include "Host/Controls/Text.h"
#include "Host/HeadlessDriver.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Library/Constants.h"
#include "Library/View/LocalizationViews.h"
#include "Library/View/Widgets.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

// A countdown whose three formats are literal formats (a key missing from the table shows
// itself), on a clock the test moves by hand.
class CountdownTimerTest : public ::testing::Test {
protected:
    // The types must be registered before the document is instantiated, because its components are
    // looked up by their type names.
    CountdownTimerTest()
    {
        Host::Controls::RegisterControls();
        RegisterLocalizationViews();
        RegisterWidgets();
        Host::Clock::Replace([this] { return now_; });
        const nlohmann::json timer = {{"type", "CountdownTimer"}, {"timeFormatDays", "{0}d {1:00}:{2:00}:{3:00}"},
            {"timeFormatHours", "{0}:{1:00}:{2:00}"}, {"timeFormatMinutes", "{0:00}:{1:00}"}};
        Host::Scene::Node& node = driver_.GetEngine().Layouts().InstantiateDocument(
            {{"name", "Timer"}, {"components", {{{"type", "Text"}}, {{"type", "LocalizedText"}}, timer}}}, "test timer",
            nullptr);
        timer_ = node.GetComponent<CountdownTimer>();
        text_ = node.GetComponent<Host::Controls::Text>();
        timer_->OnCountdownEnd.Add([this] { ++ended_; });
    }
    // The clock function captures this fixture, so it is taken out before the fixture's members
    // are gone.
    ~CountdownTimerTest() override { Host::Clock::Replace(nullptr); }

    static constexpr std::int64_t Start = 1000 * Constants::TicksPerDay;
    Host::HeadlessDriver driver_;
    std::int64_t now_ = Start;
    CountdownTimer* timer_ = nullptr;
    Host::Controls::Text* text_ = nullptr;
    int ended_ = 0;
};

TEST_F(CountdownTimerTest, TheFormatFollowsTheTimeLeft)
{
    using C = Constants;
    struct Case {
        std::int64_t left;
        const char* shown;
    };
    // The limits belong to the shorter format: exactly one hour is still 60:00, and one second
    // more gives 1:00:01. The same holds for a day, 24:00:00. Parts of a second are cut off, so
    // 59.5 s shows as 00:59.
    const Case cases[] = {
        {59 * C::TicksPerSecond + C::TicksPerSecond / 2, "00:59"},
        {C::TicksPerHour, "60:00"},
        {C::TicksPerHour + C::TicksPerSecond, "1:00:01"},
        {C::TicksPerDay, "24:00:00"},
        {C::TicksPerDay + 2 * C::TicksPerHour + 3 * C::TicksPerMinute + 4 * C::TicksPerSecond, "1d 02:03:04"},
    };
    for (const Case& c : cases) {
        timer_->StartCountdown(now_, c.left);
        driver_.AdvanceFrames();
        EXPECT_EQ(text_->GetText(), c.shown) << c.left;
    }
}

TEST_F(CountdownTimerTest, RedrawsOnlyAfterATenthOfASecondAndEndsOnce)
{
    timer_->StartCountdown(Start, 2 * Constants::TicksPerSecond);
    driver_.AdvanceFrames();
    EXPECT_EQ(text_->GetText(), "00:02");
    now_ += Constants::TicksPerSecond + Constants::TicksPerSecond / 20; // 0.95 s left
    // A marker in place of the time shows whether the next frame writes the text: if it survives,
    // nothing was redrawn.
    text_->SetText("marker");
    driver_.AdvanceFrames();
    EXPECT_EQ(text_->GetText(), "00:00");
    text_->SetText("marker");
    now_ += Constants::TicksPerSecond / 20; // moved by less than a tenth
    driver_.AdvanceFrames();
    EXPECT_EQ(text_->GetText(), "marker");

    // Now 2.1 s have passed of a 2 s countdown. Three frames run after the end, yet the end is
    // reported once and the text stays at zero.
    now_ += Constants::TicksPerSecond;
    driver_.AdvanceFrames(3);
    EXPECT_EQ(text_->GetText(), "00:00");
    EXPECT_EQ(ended_, 1);
    EXPECT_FALSE(timer_->IsActive());
}

TEST_F(CountdownTimerTest, AStoppedCountdownFreezesAndARestartRunsAgain)
{
    timer_->StartCountdown(Start, 10 * Constants::TicksPerSecond);
    driver_.AdvanceFrames();
    timer_->StopCountdown();
    // The clock goes past the end of the 10 s, which would fire the end event if the countdown
    // were still running.
    now_ += 20 * Constants::TicksPerSecond;
    driver_.AdvanceFrames();
    EXPECT_EQ(text_->GetText(), "00:10");
    EXPECT_EQ(ended_, 0);

    // The scale multiplies the time shown: 90 s times 60 is 5400 s, or 1:30:00.
    timer_->DisplayTimeScale = 60;
    timer_->StartCountdown(now_, 90 * Constants::TicksPerSecond);
    driver_.AdvanceFrames();
    EXPECT_EQ(text_->GetText(), "1:30:00");
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
