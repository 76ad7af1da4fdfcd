/*
 * Checks which tab a toggle group reports to its listeners and names as active. MakeTabs builds
 * three toggles under a group and records each reported pointer; joined tabs exclude each other,
 * while separate ones can be on together. Turning a tab on gives one report and turning it off
 * gives none.
 */
#include "Library/View/ToggleGroupHelper.h"

#include <gtest/gtest.h>

#include <vector>

#include "Host/Controls/Controls.h"
#include "Host/HeadlessDriver.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Library/View/Widgets.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

using Host::Controls::Toggle;

class ToggleGroupHelperTest : public ::testing::Test {
protected:
    ToggleGroupHelperTest()
    {
        Host::Controls::RegisterControls();
        RegisterWidgets();
    }

    // Three tabs; joined to the group (one on at a time) or standing alone.
    ToggleGroupHelper& MakeTabs(bool joined)
    {
        nlohmann::json tabs = nlohmann::json::array();
        for (const char* name : {"Day", "Week", "Month"}) {
            nlohmann::json toggle = {{"type", "Toggle"}};
            // The group property is what joins a toggle; without it the toggle is still a child of
            // the group node but not exclusive.
            if (joined) {
                toggle["group"] = "";
            }
            tabs.push_back({{"name", name}, {"components", {{{"type", "Image"}}, toggle}}});
        }
        // Switching off is allowed so that a test can turn off the last active tab and leave none.
        Host::Scene::Node& node = driver_.GetEngine().Layouts().InstantiateDocument(
            {{"name", "Tabs"}, {"components", {{{"type", "ToggleGroupHelper"}, {"allowSwitchOff", true}}}},
                {"children", tabs}},
            "test tabs", nullptr);
        auto& group = *node.GetComponent<ToggleGroupHelper>();
        group.OnChange.Add([this](Toggle* active) { reported_.push_back(active); });
        return group;
    }
    static Toggle& Tab(const ToggleGroupHelper& group, const char* name)
    {
        // Returns the same object that reports point to, so the tests can compare addresses.
        return *group.GetNode().Find(name)->GetComponent<Toggle>();
    }

    Host::HeadlessDriver driver_;
    std::vector<Toggle*> reported_;
};

TEST_F(ToggleGroupHelperTest, ReportsOnceForEachToggleTurnedOnAndNothingForOff)
{
    auto& group = MakeTabs(true);
    Toggle& day = Tab(group, "Day");
    Toggle& week = Tab(group, "Week");
    EXPECT_EQ(group.Active(), nullptr);

    day.SetIsOn(true);
    // Turning Week on also turns Day off, and that side effect must not add a report of its own.
    week.SetIsOn(true);
    EXPECT_FALSE(day.IsOn());
    week.SetIsOn(false);
    // Three calls but two reports, as the final switch-off is silent.
    EXPECT_EQ(reported_, std::vector<Toggle*>({&day, &week}));
    EXPECT_EQ(group.Active(), nullptr);
}

TEST_F(ToggleGroupHelperTest, ReportsTheFirstToggleThatIsOn)
{
    auto& group = MakeTabs(false);
    Toggle& week = Tab(group, "Week");
    Toggle& month = Tab(group, "Month");
    // The tabs are turned on from last to first, so the newest one is also the first that is on in
    // child order: Month, then Week, then Day.
    month.SetIsOn(true);
    week.SetIsOn(true);
    EXPECT_EQ(reported_, std::vector<Toggle*>({&month, &week}));
    Tab(group, "Day").SetIsOn(true);
    EXPECT_EQ(reported_.back(), &Tab(group, "Day"));
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
