/*
 * Opens and closes a fan of items around a button and checks their places frame by frame. The
 * slider takes each item's position in the layout as its open place and the button's position as
 * the closed one. A single progress value from 0 to 1 places all items between the two; a press
 * reverses its direction, and frames move it. Switching without animation sets the end state
 * directly.
 */
#include "Library/View/ItemsSlider.h"

#include <gtest/gtest.h>

#include "Host/Controls/Button.h"
#include "Host/Controls/Controls.h"
#include "Host/HeadlessDriver.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Library/View/Widgets.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

// A round button at (0, -100) with three actions laid out above it; 0.2 s to fan out, run in
// frames of 0.05 s.
class ItemsSliderTest : public ::testing::Test {
protected:
    ItemsSliderTest()
    {
        // Both sets of types are registered first, since the document below names components from
        // each.
        Host::Controls::RegisterControls();
        RegisterWidgets();
        nlohmann::json children = {
            {{"name", "Toggle"}, {"position", {0, -100}}, {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}}};
        const float heights[] = {0, 100, 200};
        // Each height serves as x and y, so the open places are (0, 0), (100, 100) and (200, 200),
        // none of them on the button.
        for (int i = 0; i < 3; ++i) {
            children.push_back({{"name", "Item" + std::to_string(i)}, {"position", {heights[i], heights[i]}}});
        }
        root_ = &driver_.GetEngine().Layouts().InstantiateDocument(
            {{"name", "Actions"},
                {"components",
                    {{{"type", "ItemsSlider"}, {"button", "Toggle"}, {"items", {"Item0", "Item1", "Item2"}}}}},
                {"children", children}},
            "test slider", nullptr);
        slider_ = root_->GetComponent<ItemsSlider>();
    }
    Host::Vector2 At(int item) const { return root_->Find("Item" + std::to_string(item))->AnchoredPosition(); }
    void Press() { root_->Find("Toggle")->GetComponent<Host::Controls::Button>()->Click(); }
    // One frame of 0.05 s is a quarter of the 0.2 s movement, so progress changes by 0.25 a frame.
    void Frames(int count) { driver_.AdvanceFrames(count, 0.05f); }

    Host::HeadlessDriver driver_;
    Host::Scene::Node* root_ = nullptr;
    ItemsSlider* slider_ = nullptr;
};

TEST_F(ItemsSliderTest, ItemsStartGatheredOnTheButtonAndFanOutToTheirLaidOutPlaces)
{
    // No frame has run yet: the items are gathered as soon as the layout is instantiated.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(At(i), (Host::Vector2 {0, -100}));
    }
    Press();
    Frames(2);
    EXPECT_NEAR(slider_->Progress(), 0.5f, 1e-5f);
    // Halfway from (0, -100) to (200, 200) is (100, 50).
    EXPECT_NEAR(At(2).x, 100.0f, 1e-3f);
    EXPECT_NEAR(At(2).y, 50.0f, 1e-3f);
    // Two frames would be enough; the third shows that progress stops at 1.
    Frames(3);
    EXPECT_EQ(slider_->Progress(), 1.0f);
    EXPECT_EQ(At(0), (Host::Vector2 {0, 0}));
    EXPECT_EQ(At(1), (Host::Vector2 {100, 100}));
    EXPECT_EQ(At(2), (Host::Vector2 {200, 200}));
}

TEST_F(ItemsSliderTest, APressDuringTheMovementTurnsItRoundFromWhereItIs)
{
    Press();
    Frames(3);
    EXPECT_NEAR(slider_->Progress(), 0.75f, 1e-5f);
    Press();
    // Progress goes back from 0.75 to 0.5, not from a fresh start at 1. The five frames after it
    // are more than the two needed, so it must also stop at 0.
    Frames(1);
    EXPECT_NEAR(slider_->Progress(), 0.5f, 1e-5f);
    Frames(5);
    EXPECT_EQ(slider_->Progress(), 0.0f);
    EXPECT_EQ(At(1), (Host::Vector2 {0, -100}));
}

TEST_F(ItemsSliderTest, WithoutAnimationTheItemsJumpAtOnce)
{
    slider_->SetExpanded(true, false);
    EXPECT_EQ(At(2), (Host::Vector2 {200, 200}));
    slider_->SetExpanded(false, false);
    EXPECT_EQ(At(2), (Host::Vector2 {0, -100}));
    slider_->SetExpanded(true, true);
    // An animated change moves nothing until a frame runs.
    EXPECT_EQ(At(2), (Host::Vector2 {0, -100}));
    Frames(4);
    EXPECT_EQ(At(2), (Host::Vector2 {200, 200}));
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
