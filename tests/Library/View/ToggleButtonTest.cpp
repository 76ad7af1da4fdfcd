/*
 * Checks a two-state switch driven by a button or by code, and a variant that shows a picture
 * while unchecked. Make builds either type and records its change events, Press clicks the node's
 * button, and a log capture collects the lines written. Each set is reported, even one that
 * changes nothing, while disabling blocks only the switching paths.
 */
#include "Library/View/ToggleButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "Host/Controls/Button.h"
#include "Host/Controls/Controls.h"
#include "Host/HeadlessDriver.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Library/View/ToggleDisableButton.h"
#include "Library/View/Widgets.h"
#include "Support/LogCapture.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

class ToggleButtonTest : public ::testing::Test {
protected:
    ToggleButtonTest()
    {
        Host::Controls::RegisterControls();
        RegisterWidgets();
    }

    // A switch of the given type on a node with a button and an "Off" picture below it.
    template <typename T> T& Make(const char* type)
    {
        nlohmann::json toggle = {{"type", type}, {"button", ""}};
        // Only the disabling variant is given the picture to control, so the plain switch leaves
        // the "Off" child alone.
        if (std::string(type) == "ToggleDisableButton") {
            toggle["uncheckedImage"] = "Off";
        }
        Host::Scene::Node& node = driver_.GetEngine().Layouts().InstantiateDocument(
            {{"name", "Sound"}, {"components", {{{"type", "Image"}}, {{"type", "Button"}}, toggle}},
                {"children", {{{"name", "Off"}, {"components", {{{"type", "Image"}}}}}}}},
            "test toggle", nullptr);
        T& made = *node.GetComponent<T>();
        // Listening starts after the layout is built, so the initial unchecked state is not among
        // the recorded values.
        made.CheckChanged.Add([this](bool checked) { reported_.push_back(checked); });
        return made;
    }
    static void Press(const ToggleButton& toggle) { toggle.GetNode().GetComponent<Host::Controls::Button>()->Click(); }

    // Declared before the driver, so capture begins before the engine exists and ends after it is
    // destroyed.
    Testing::LogCapture log_;
    Host::HeadlessDriver driver_;
    std::vector<bool> reported_;
};

TEST_F(ToggleButtonTest, PressesSwitchAndEverySetIsReportedAndLogged)
{
    auto& toggle = Make<ToggleButton>("ToggleButton");
    Press(toggle);
    Press(toggle);
    // The switch is already off after two presses, yet this set adds a third report and a third
    // log line.
    toggle.SetIsChecked(false);
    EXPECT_EQ(reported_, std::vector<bool>({true, false, false}));
    EXPECT_FALSE(toggle.IsChecked());
    std::vector<std::string> lines;
    for (const std::string& line : log_.Lines()) {
        // Other parts may log too, so only the switch's own lines are compared.
        if (line.starts_with("[ToggleButton]")) {
            lines.push_back(line);
        }
    }
    EXPECT_EQ(lines,
        std::vector<std::string>(
            {"[ToggleButton] Checked= True", "[ToggleButton] Checked= False", "[ToggleButton] Checked= False"}));
}

TEST_F(ToggleButtonTest, ADisabledSwitchIgnoresPressesButNotCode)
{
    auto& toggle = Make<ToggleButton>("ToggleButton");
    toggle.SetSwitchEnabled(false);
    Press(toggle);
    // Calling Switch directly is blocked just like a press; SetIsChecked below is not.
    toggle.Switch();
    EXPECT_TRUE(reported_.empty());
    toggle.SetIsChecked(true);
    // The repeated value is reported again, hence two entries of true.
    toggle.SetIsChecked(true);
    EXPECT_EQ(reported_, std::vector<bool>({true, true}));
}

TEST_F(ToggleButtonTest, TheDisableFormShowsItsUncheckedPictureOnlyWhileUnchecked)
{
    auto& toggle = Make<ToggleDisableButton>("ToggleDisableButton");
    Host::Scene::Node& off = *toggle.GetNode().Find("Off");
    // The picture is visible before any press because the switch starts unchecked.
    EXPECT_TRUE(off.ActiveSelf());
    Press(toggle);
    EXPECT_FALSE(off.ActiveSelf());
    EXPECT_EQ(reported_, std::vector<bool>({true}));
    // Setting the state from code must update the picture just as a press does.
    toggle.SetIsChecked(false);
    EXPECT_TRUE(off.ActiveSelf());
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
