/*
 * Checks that the spinner turns by its angle once per angle duration, clockwise as a negative
 * rotation, with game time stopped and again after hiding and showing.
 */
#include "Library/View/LoadingSpinner.h"

#include "Library/View/WidgetFixture.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

using LoadingSpinnerTest = WidgetFixture;

TEST_F(LoadingSpinnerTest, StepsClockwiseOverAPausedGameAndAgainAfterBeingShownAgain)
{
    Host::Scene::Node& spinner = Build(
        {{"name", "Spinner"}, {"components", {{{"type", "LoadingSpinner"}, {"angle", 45}, {"angleDuration", 0.25}}}}});
    driver_.GetEngine().Time().SetTimeScale(0.0f);
    driver_.AdvanceFrames(1, 0.1f);
    EXPECT_EQ(spinner.LocalRotation(), 0.0f);
    // The frames now add up to 0.3 s, past one 0.25 s step, so one 45 degree turn.
    driver_.AdvanceFrames(2, 0.1f);
    EXPECT_EQ(spinner.LocalRotation(), -45.0f);
    driver_.AdvanceFrames(3, 0.1f);
    EXPECT_EQ(spinner.LocalRotation(), -90.0f);

    spinner.SetActive(false);
    spinner.SetActive(true);
    driver_.AdvanceFrames(3, 0.1f);
    EXPECT_EQ(spinner.LocalRotation(), -135.0f);
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
