#include "App/ConfCompetitions/ConfAllert.h"

#include "Support/GameHost.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::ConfCompetitions {
namespace {

// A game shows each alert as a copy of its hidden template; the copy goes once it has been seen.
TEST(ConfAllertTest, ACopyRemovesItselfAfterItsAnimationAndTheTemplateStays)
{
    Testing::GameHost host;
    Host::Engine& engine = host.Engine();
    Host::Scene::Node& dialog = engine.CreateNode("Game");
    Host::Scene::Node& alertTemplate = engine.CreateNode("Alert", &dialog);
    alertTemplate.AddComponent<ConfAllert>();
    alertTemplate.SetActive(false);
    host.AdvanceFrames(1);

    Host::Scene::Node& copy = alertTemplate.Clone(&dialog);
    copy.SetActive(true);
    host.AdvanceFrames(1);
    ASSERT_EQ(dialog.ChildCount(), 2U);
    host.Driver().AdvanceSeconds(0.5f);
    EXPECT_EQ(dialog.ChildCount(), 2U) << "still on screen";
    host.Driver().AdvanceSeconds(1.0f);
    ASSERT_EQ(dialog.ChildCount(), 1U);
    EXPECT_EQ(&dialog.Child(0), &alertTemplate);
}

} // namespace
} // namespace Quorvane::Kestravon::App::ConfCompetitions
