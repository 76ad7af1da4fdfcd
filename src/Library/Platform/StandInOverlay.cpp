/*
 * Builds a full-screen panel from host nodes in code, with no layout template, and tears it down
 * when its button is pressed. Show makes a root node, hangs the panel, title, lines and button
 * beneath it through Area and Label, and activates the root last. LinesOf finds the lines text
 * again by its node path, so the names given in Show and the path used there must change together.
 */
#include "Library/Platform/StandInOverlay.h"

#include "Host/Controls/Button.h"
#include "Host/Controls/Canvas.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/Text.h"

namespace Quorvane::Kestravon::Library::Platform {

namespace {

using Host::Vector2;
using Host::Scene::Node;

constexpr Host::Color Backdrop {0.05f, 0.05f, 0.08f, 0.92f};
constexpr Host::Color ButtonColour {0.85f, 0.85f, 0.9f, 1.0f};

// A node stretched over its parent between the given fractions.
Node& Area(Host::Engine& engine, const char* name, Node& parent, Vector2 from, Vector2 to)
{
    Node& node = engine.CreateNode(name, &parent);
    node.SetAnchorMin(from);
    node.SetAnchorMax(to);
    // With no size of its own the node takes exactly the anchored rectangle: from {0.3, 0.05} to
    // {0.7, 0.13} is 40% of the parent's width and 8% of its height.
    node.SetSizeDelta({0.0f, 0.0f});
    return node;
}

Host::Controls::Text& Label(
    Node& node, std::string text, int fontSize, Host::Color colour, Host::Controls::TextAlignment alignment)
{
    auto& label = node.AddComponent<Host::Controls::Text>();
    label.SetFontSize(fontSize);
    label.EditStyle().color = colour;
    label.EditStyle().alignment = alignment;
    label.SetText(std::move(text));
    return label;
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string joined;
    for (const std::string& line : lines) {
        // The break goes in only once there is text, so {"a", "", "b"} keeps its blank line while
        // an empty first line leaves no trace.
        joined += (joined.empty() ? "" : "\n") + line;
    }
    return joined;
}

} // namespace

Node& StandInOverlay::Show(Host::Engine& engine, const std::string& name, const std::string& title,
    const std::vector<std::string>& lines, std::function<void()> closed)
{
    Node& overlay = engine.CreateNode(name);
    // Kept inactive while the children are added, so that a half-built screen is not shown; the
    // last step switches it on.
    overlay.SetActive(false);
    overlay.AddComponent<Host::Controls::Canvas>().sortingOrder = SortingOrder;
    engine.KeepAcrossScenes(overlay);
    Node& panel = Area(engine, "Panel", overlay, {0.0f, 0.0f}, {1.0f, 1.0f});
    panel.AddComponent<Host::Controls::Image>().color = Backdrop; // takes every press behind it
    Label(Area(engine, "Title", panel, {0.05f, 0.85f}, {0.95f, 0.95f}), title, 40, Host::Color::White(),
        Host::Controls::TextAlignment::MiddleCenter);
    Label(Area(engine, "Lines", panel, {0.08f, 0.2f}, {0.92f, 0.82f}), JoinLines(lines), 30, Host::Color::White(),
        Host::Controls::TextAlignment::UpperLeft);
    Node& close = Area(engine, "Close", panel, {0.3f, 0.05f}, {0.7f, 0.13f});
    close.AddComponent<Host::Controls::Image>().color = ButtonColour;
    Label(Area(engine, "Label", close, {0.0f, 0.0f}, {1.0f, 1.0f}), "Close", 32, Host::Color::Black(),
        Host::Controls::TextAlignment::MiddleCenter);
    close.AddComponent<Host::Controls::Button>().OnClick.Add(
        [&overlay, closed = std::move(closed)] {
            // A repeated press finds the overlay already destroyed and stops here, so closed is
            // called at most once.
            if (overlay.IsDestroyed()) {
                return;
            }
            overlay.Destroy();
            if (closed) {
                closed();
            }
        },
        overlay.LifeToken());
    overlay.SetActive(true);
    return overlay;
}

Host::Controls::Text& StandInOverlay::LinesOf(Node& overlay)
{
    // Needs an overlay built by Show: the path and the text component are taken for granted.
    return *overlay.Find("Panel/Lines")->GetComponent<Host::Controls::Text>();
}

} // namespace Quorvane::Kestravon::Library::Platform
