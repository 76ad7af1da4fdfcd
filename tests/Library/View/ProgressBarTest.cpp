/*
 * Checks what a progress bar stores, how far its image is filled and what its label says for each
 * way of setting progress. MakeBar builds the bar with its parts as children, and the Fill and
 * Label helpers read the results from those children, not from the bar. The fill always stays
 * between 0 and 1, while counts in the text are shown as given.
 */
#include "Library/View/ProgressBar.h"

#include <gtest/gtest.h>

#include <functional>

#include "Host/Controls/Controls.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/Text.h"
#include "Host/HeadlessDriver.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Library/View/Widgets.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

class ProgressBarTest : public ::testing::Test {
protected:
    ProgressBarTest()
    {
        Host::Controls::RegisterControls();
        RegisterWidgets();
    }

    // A bar with a fill image and, when asked, a label among its children.
    ProgressBar& MakeBar(bool withLabel)
    {
        nlohmann::json children = nlohmann::json::array(
            {{{"name", "Fill"}, {"components", {{{"type", "Image"}}, {{"type", "ProgressBarImage"}}}}}});
        // The label is optional: the bar must also work when no child has a text view.
        if (withLabel) {
            children.push_back({{"name", "Label"}, {"components", {{{"type", "Text"}}}}});
        }
        Host::Scene::Node& node = driver_.GetEngine().Layouts().InstantiateDocument(
            {{"name", "Bar"}, {"components", {{{"type", "ProgressBar"}}}}, {"children", children}}, "test bar",
            nullptr);
        return *node.GetComponent<ProgressBar>();
    }
    static float Fill(const ProgressBar& bar)
    {
        return bar.GetNode().Find("Fill")->GetComponent<Host::Controls::Image>()->fillAmount;
    }
    // Call this only for a bar built with a label, since the result of Find is used unchecked.
    static std::string Label(const ProgressBar& bar)
    {
        return bar.GetNode().Find("Label")->GetComponent<Host::Controls::Text>()->GetText();
    }

    Host::HeadlessDriver driver_;
};

TEST_F(ProgressBarTest, FormsOfText)
{
    struct Case {
        const char* name;
        std::function<void(ProgressBar&)> set;
        float progress;
        float fill;
        std::string text;
    };
    // Percentages round up, so 0.001 gives "1%" and one third gives "34%", but exactly zero stays
    // "0%". Progress is held to 0..1 before the percentage is made, so 1.1 shows "100%". Counts
    // are not held: 12 of 10 fills the bar and reads "12/10". A zero maximum gives zero progress
    // instead of a division by zero.
    const Case cases[] = {
        {"percent", [](ProgressBar& b) { b.SetProgress(0.37f); }, 0.37f, 0.37f, "37%"},
        {"over full", [](ProgressBar& b) { b.SetProgress(1.5f); }, 1.0f, 1.0f, "100%"},
        {"a sliver rounds up", [](ProgressBar& b) { b.SetProgress(0.001f); }, 0.001f, 0.001f, "1%"},
        {"empty", [](ProgressBar& b) { b.SetProgress(0.0f); }, 0.0f, 0.0f, "0%"},
        {"below empty", [](ProgressBar& b) { b.SetProgress(-2.0f); }, 0.0f, 0.0f, "0%"},
        {"110 percent is not 111", [](ProgressBar& b) { b.SetProgress(1.1f); }, 1.0f, 1.0f, "100%"},
        {"value with prefix and suffix",
            [](ProgressBar& b) {
                // Prefix and suffix are set before the progress, so the text made by SetProgress
                // already includes them.
                b.SetPrefix("x");
                b.SetSuffix(" pts");
                // With a value given, the label shows that value, 42, in place of the 50 percent
                // that the fill shows.
                b.SetProgress(0.5f, 42);
            },
            0.5f, 0.5f, "x42 pts"},
        {"ratio as percent", [](ProgressBar& b) { b.SetProgress(1, 3, true); }, 1.0f / 3.0f, 1.0f / 3.0f, "34%"},
        {"ratio as counts", [](ProgressBar& b) { b.SetProgress(3, 10, false); }, 0.3f, 0.3f, "3/10"},
        {"counts over the maximum", [](ProgressBar& b) { b.SetProgress(12, 10, false); }, 1.0f, 1.0f, "12/10"},
        {"counts with a zero maximum", [](ProgressBar& b) { b.SetProgress(5, 0, false); }, 0.0f, 0.0f, "5/0"},
        {"percent of a zero maximum", [](ProgressBar& b) { b.SetProgress(0, 0, true); }, 0.0f, 0.0f, "0%"},
        {"counts with another divider",
            [](ProgressBar& b) {
                // Replaces the "/" that the other count cases show; the ratio 2 / 8 = 0.25 is
                // unaffected.
                b.SetDivider(" of ");
                b.SetProgress(2, 8, false);
            },
            0.25f, 0.25f, "2 of 8"},
        {"given progress kept, fill held", [](ProgressBar& b) { b.SetProgress(1.7f, 17, 10); }, 1.7f, 1.0f, "17/10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bar per case keeps a prefix, suffix or divider from carrying over into later
        // cases.
        ProgressBar& bar = MakeBar(true);
        c.set(bar);
        // Stored progress and fill are checked apart because they can differ: an explicit 1.7 is
        // returned as 1.7 while the image stops at 1.
        EXPECT_FLOAT_EQ(bar.GetProgress(), c.progress);
        EXPECT_FLOAT_EQ(Fill(bar), c.fill);
        EXPECT_EQ(Label(bar), c.text);
    }
}

TEST_F(ProgressBarTest, ABarWithoutTextChangesOnlyItsFill)
{
    ProgressBar& bar = MakeBar(false);
    // Asks for a counts text that has nowhere to go; the fill must still reach 3 / 4 = 0.75.
    bar.SetProgress(3, 4, false);
    EXPECT_FLOAT_EQ(Fill(bar), 0.75f);
}

TEST_F(ProgressBarTest, ACopiedBarFillsItselfNotItsOriginal)
{
    ProgressBar& original = MakeBar(true);
    original.SetProgress(0.25f);
    // The original is used before cloning, so any link it already holds to its own children must
    // not be shared with the copy.
    auto& copy = *original.GetNode().Clone(nullptr).GetComponent<ProgressBar>();
    copy.SetProgress(0.75f);
    EXPECT_FLOAT_EQ(Fill(copy), 0.75f);
    EXPECT_EQ(Label(copy), "75%");
    // The original still showing 0.25 proves that the copy wrote to its own children.
    EXPECT_FLOAT_EQ(Fill(original), 0.25f);
    EXPECT_EQ(Label(original), "25%");
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
