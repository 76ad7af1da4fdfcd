/*
 * Builds a small screen from nodes and controls, renders it without a window and compares the PNG
 * with a stored picture. Pictures and fonts are first put into a temporary assets folder, because
 * the engine is pointed there when the screen is created. Place then lays out the nodes, one frame
 * is advanced, and the result is written and compared.
 */
#include "Host/Sdl/HeadlessScreen.h"

#include <gtest/gtest.h>

#include "Host/Controls/Canvas.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/Text.h"
#include "Host/Sdl/TestPictures.h"
#include "Support/TempDir.h"

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

using Scene::Node;

// Takes a rectangle measured from the parent's top left corner with y down. Anchors and pivot sit
// at the top left and y is negated, since the scene graph has y up. The text at {20, 20} in the
// box at {60, 300} thus starts at (80, 320) on the canvas.
Node& Place(Engine& engine, const char* name, Node& parent, Rect rect)
{
    Node& node = engine.CreateNode(name, &parent);
    node.SetAnchors({0, 1}, {0, 1});
    node.SetPivot({0, 1});
    node.SetAnchoredPosition({rect.x, -rect.y});
    node.SetSize({rect.width, rect.height});
    return node;
}

// A screen built on the engine, laid out with real fonts and rendered headless: what the scene
// graph places (y up, pivots, turns, clipping, wrapped centred text) lands where the window
// would show it.
TEST(HeadlessScreenTest, AScreenOfTheEngineLooksLikeTheExpectedPicture)
{
    Testing::TempDir assets;
    Testing::WriteTwoColourPicture(assets.Path() / "two.png");
    std::filesystem::create_directories(assets.Path() / "Fonts");
    for (const char* font : {"Roboto-Regular.ttf", "Roboto-Bold.ttf"}) {
        std::filesystem::copy_file(
            std::filesystem::path(KESTRAVON_SOURCE_DIR) / "assets/Fonts" / font, assets.Path() / "Fonts" / font);
    }
    HeadlessDriver::Options options;
    options.assetsRoot = assets.Path();
    options.engine.fontFamilies = {{"Main", "Roboto-Regular", "Roboto-Bold", false}};
    HeadlessScreen screen(std::move(options));
    Engine& engine = screen.GetEngine();

    Node& canvas = engine.CreateNode("Canvas");
    canvas.AddComponent<Controls::Canvas>();
    Place(engine, "Back", canvas, {0, 0, 720, 1280}).AddComponent<Controls::Image>().color = {0.15F, 0.2F, 0.3F, 1};
    Place(engine, "Picture", canvas, {60, 60, 300, 150}).AddComponent<Controls::Image>().picture = "two";
    Node& turned = Place(engine, "Turned", canvas, {420, 60, 240, 120});
    // The position places the pivot, so moving the pivot to the middle means giving the middle as
    // the position: 420 + 240 / 2 = 540 and 60 + 120 / 2 = 120. The rectangle stays put and turns
    // about its centre.
    turned.SetPivot({0.5F, 0.5F});
    turned.SetAnchoredPosition({540, -120});
    turned.SetLocalRotation(30); // counter-clockwise in the scene graph
    turned.AddComponent<Controls::Image>().picture = "two";
    Node& box = Place(engine, "Box", canvas, {60, 300, 600, 300});
    box.AddComponent<Controls::Image>().color = {0.9F, 0.9F, 0.85F, 1};
    auto& text = Place(engine, "Text", box, {20, 20, 560, 260}).AddComponent<Controls::Text>();
    text.SetText("A wrapped, centred text: <color=#C03030>red</color> and <b>bold</b> words.");
    text.EditStyle().fontSize = 40;
    text.EditStyle().alignment = Controls::TextAlignment::MiddleCenter;
    Node& list = Place(engine, "List", canvas, {60, 700, 600, 300});
    list.AddComponent<Controls::Mask>();
    for (int row = 0; row < 4; ++row) {
        // The list is 300 high and the rows start at -50, 60, 170 and 280. The mask cuts away the
        // upper half of the first and leaves 20 pixels of the last.
        Place(engine, "Row", list, {0, -50.0F + 110.0F * static_cast<float>(row), 600, 100})
            .AddComponent<Controls::Image>()
            .color
            = row % 2 == 0 ? Color {0.4F, 0.7F, 0.4F, 1} : Color {0.7F, 0.4F, 0.7F, 1};
    }
    screen.Driver().AdvanceFrames(1);

    const auto actual = assets.Path() / "engine-frame.png";
    // An assertion, because without a written file there is nothing to compare.
    ASSERT_TRUE(screen.Driver().RenderPng(actual));
    Testing::ExpectMatchesExpected(actual, "engine-frame.png");
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Sdl
