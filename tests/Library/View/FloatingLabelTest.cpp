/*
 * Raises floating labels over a canvas and checks their text, their spacing, their movement and
 * their removal. A label is made by one static call, rises while frames run and takes itself off
 * the canvas at the end. A layout that lacks the needed parts makes the call throw.
 */
#include "Library/View/FloatingLabel.h"

#include "Host/Controls/Canvas.h"
#include "Host/Engine.h"
#include "Host/HeadlessDriver.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Quorvane::Kestravon::Library::View {
namespace {

class FloatingLabelTest : public ::testing::Test {
protected:
    FloatingLabelTest()
    {
        canvas.AddComponent<Host::Controls::Canvas>();
        host.AdvanceFrames(1);
    }
    std::size_t Labels() const { return canvas.GetComponentsInChildren<FloatingLabel>().size(); }

    Testing::GameHost host;
    // Built from host, so it must stay declared after it.
    Host::Scene::Node& canvas = host.Engine().CreateNode("Canvas");
};

// A stack rises as one, its second label a label lower, and each removes itself at the end.
TEST_F(FloatingLabelTest, AStackRisesAsOneAndLeaves)
{
    auto& first = FloatingLabel::Rise(canvas, {0.0f, 0.0f}, "gain_exp", {5});
    auto& second = FloatingLabel::Rise(canvas, {0.0f, 0.0f}, "gain_popularity", {2}, 1);
    EXPECT_EQ(first.ShownText(), "+5 XP");
    EXPECT_EQ(second.ShownText(), "+2 popularity");
    const float firstStart = first.GetNode().AnchoredPosition().y;
    // y grows upwards, so the label at stack position 1 starts one label height below the first.
    EXPECT_FLOAT_EQ(firstStart - second.GetNode().AnchoredPosition().y, second.GetNode().Size().y);

    host.Driver().AdvanceSeconds(first.RiseSeconds() / 2.0f);
    EXPECT_GT(first.GetNode().AnchoredPosition().y, firstStart) << "it rises";
    // One and a half rise times have now passed, so both labels are gone; the references first and
    // second must not be used after this.
    host.Driver().AdvanceSeconds(first.RiseSeconds());
    EXPECT_EQ(Labels(), 0U);
}

TEST_F(FloatingLabelTest, ALayoutWithoutItsPartsIsAClearErrorAndLeavesNothing)
{
    const std::size_t before = canvas.ChildCount();
    EXPECT_THROW(FloatingLabel::Rise(canvas, {0.0f, 0.0f}, "gain_exp", {5}, 0, "Dialogs/Toast"), std::logic_error);
    // The children are counted after a full frame, when nothing of the failed label may remain.
    host.AdvanceFrames(1);
    EXPECT_EQ(canvas.ChildCount(), before);
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
