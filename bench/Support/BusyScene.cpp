/*
 * Builds a fixed tree of nodes once, in the constructor, then changes some of its texts on each
 * Tick. Tick keeps no node pointers: it finds the list again by its path, so the node names must
 * match and the tree must still stand.
 */
#include "Support/BusyScene.h"

#include <array>
#include <string>

#include "Host/Controls/Canvas.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/Text.h"
#include "Host/Engine.h"

namespace Quorvane::Kestravon::Benchmarks {
namespace {

using Host::Scene::Node;

// Anchors and pivot are the top left corner and y is negated, so callers give distances down from
// the parent's top.
Node& Place(Host::Engine& engine, const char* name, Node& parent, float x, float y, float width, float height)
{
    Node& node = engine.CreateNode(name, &parent);
    node.SetAnchors({0, 1}, {0, 1});
    node.SetPivot({0, 1});
    node.SetAnchoredPosition({x, -y});
    node.SetSize({width, height});
    return node;
}

} // namespace

BusyScene::BusyScene(Host::Engine& engine)
    : engine_(engine)
{
    static constexpr std::array Pictures {"Ui/button_blue", "Ui/icon_coin", "Ui/bar_energy", "Food/food_1",
        "Ui/button_green", "Ui/icon_exp", "Ui/badge", "Ui/button_menu"};
    Node& canvas = engine.CreateNode("Canvas");
    canvas.AddComponent<Host::Controls::Canvas>();
    Place(engine, "Background", canvas, 0, 0, 720, 1280).AddComponent<Host::Controls::Image>().picture
        = "Backgrounds/room1";
    Node& list = Place(engine, "List", canvas, 0, 100, 720, 1100);
    list.AddComponent<Host::Controls::Mask>();
    // The 2 is the background and the list: 500 - 100 - 2 = 398 items, the canvas not counted. The
    // last row, at 49 * 24 = 1176, lies below the list's height of 1100, so the mask has work to
    // do.
    for (int i = 0; i < NodeCount - TextCount - 2; ++i) {
        auto& image = Place(
            engine, "Item", list, static_cast<float>(20 + (i % 8) * 86), static_cast<float>((i / 8) * 24), 80, 60)
                          .AddComponent<Host::Controls::Image>();
        image.picture = Pictures[static_cast<std::size_t>(i) % Pictures.size()];
        // Eight pictures over eight columns put Ui/bar_energy in column 2 every time, so only bars
        // are part filled.
        if (i % 8 == 2) {
            image.fillMethod = Host::Render::FillMethod::Horizontal;
            image.fillAmount = 0.6F;
        }
    }
    for (int i = 0; i < TextCount; ++i) {
        auto& text = Place(engine, "Label", list, static_cast<float>(20 + (i % 4) * 170),
            static_cast<float>(10 + (i / 4) * 44), 160, 40)
                         .AddComponent<Host::Controls::Text>();
        text.SetText("Item number " + std::to_string(i));
        text.EditStyle().font = i % 5 == 0 ? "JetBrainsMono-Regular" : "Roboto-Regular";
        text.EditStyle().fontSize = 20 + (i % 3) * 4;
        text.EditStyle().wrap = false;
        text.color = Host::Color::White();
    }
}

void BusyScene::Tick()
{
    ++frame_;
    Node& list = *engine_.Find("Canvas/List");
    int counter = 0;
    for (std::size_t i = 0; i < list.ChildCount(); ++i) {
        // counter counts texts alone and has gone up by the time it is used: the first tick gives
        // the first text 1000 + 7 + 1, "1008 $".
        if (auto* text = list.Child(i).GetComponent<Host::Controls::Text>(); text && counter++ % 10 == 0) {
            text->SetText(std::to_string(1000 + frame_ * 7 + counter) + " $");
        }
    }
}

} // namespace Quorvane::Kestravon::Benchmarks
