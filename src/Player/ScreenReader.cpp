/*
 * Turns the live node tree into plain lists a player could act on or read. One depth-first walk
 * serves both lists: for controls it probes each active selectable with the engine's own hit test
 * and keeps those a press can reach, then gathers the words and pictures below them; for texts it
 * takes what is active without a hit test, so covered text is still listed. Both lists come out in
 * tree order, parents before children. The controls keep plain pointers to their nodes, so they
 * are good only while those nodes live.
 */
#include "Player/ScreenReader.h"

#include "Host/Controls/Image.h"
#include "Host/Controls/Selectable.h"
#include "Host/Controls/Text.h"
#include "Host/Engine.h"
#include "Host/Input/PointerRouter.h"
#include "Host/Render/DrawList.h"
#include "Host/Scene/Node.h"

#include <array>
#include <functional>

namespace Quorvane::Kestravon::Player {

namespace {

using Host::Scene::Node;

// The control that a press on this node goes to: the nearest active pointer handler at or above.
const Host::Scene::Component* HandlerOf(const Node* node)
{
    // A hit usually lands on a label or picture inside a button, so the search climbs the parents
    // until a handler turns up. A disabled handler is passed over and the press counts for the
    // next one above. A null node, meaning nothing was hit, gives nullptr at once.
    for (; node != nullptr; node = node->Parent()) {
        for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
            const auto& component = node->ComponentAt(i);
            if (component.IsActiveAndEnabled() && dynamic_cast<const Host::Input::PointerHandler*>(&component)) {
                return &component;
            }
        }
    }
    return nullptr;
}

bool OnCanvas(const Host::Engine& engine, Host::Vector2 point)
{
    // Points exactly on an edge count as inside, on all four sides.
    const Host::Render::PixelSize canvas = engine.Options().canvas;
    return point.x >= 0.0f && point.y >= 0.0f && point.x <= static_cast<float>(canvas.width)
        && point.y <= static_cast<float>(canvas.height);
}

// A point of the control's rectangle where the engine's hit test leads to the control: the
// centre first, then a grid over the rectangle, as a finger would try the visible part.
bool FindPressPoint(Host::Engine& engine, const Host::Controls::Selectable& control, Host::Vector2& point)
{
    const Node& node = control.GetNode();
    const Host::Rect local = node.LocalRect();
    // At most 25 points are tried, row by row, and the first that works is kept. For a local
    // rectangle with x -50 and width 100, the fractions give x 0, -30, 30, -15 and 15. A control
    // whose visible part falls between these points is reported as out of reach.
    static constexpr std::array<float, 5> Fractions {0.5f, 0.2f, 0.8f, 0.35f, 0.65f};
    for (float fy : Fractions) {
        for (float fx : Fractions) {
            const Host::Vector2 world
                = node.LocalToWorld().Apply({local.x + local.width * fx, local.y + local.height * fy});
            const Host::Vector2 canvas = engine.Camera().WorldToCanvas(world);
            // The canvas test comes first, so points off the screen never reach the hit test.
            // Comparing the handler with this very control rejects a point where a nested button
            // or something in front would take the press.
            if (OnCanvas(engine, canvas) && HandlerOf(engine.Pointer().HitTest(canvas)) == &control) {
                point = canvas;
                return true;
            }
        }
    }
    return false;
}

void CollectLooks(const Node& node, VisibleControl& control)
{
    // An inactive node ends the descent, so nothing below it is collected even if it is enabled
    // itself.
    if (!node.ActiveInHierarchy() || node.IsDestroyed()) {
        return;
    }
    if (const auto* text = node.GetComponent<Host::Controls::Text>(); text && text->Enabled()) {
        if (!text->GetText().empty()) {
            control.texts.push_back(text->GetText());
        }
    }
    if (const auto* image = node.GetComponent<Host::Controls::Image>(); image && image->Enabled()) {
        if (!image->picture.empty()) {
            control.pictures.push_back(image->picture);
        }
    }
    // The descent does not stop at nested controls, so a button inside a larger control lends its
    // words to both.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        CollectLooks(node.Child(i), control);
    }
}

void Walk(Host::Engine& engine, const std::function<void(Node&)>& visit)
{
    // The lambda is held in a std::function because it has to call itself by name. The visitor
    // runs before the children are counted.
    std::function<void(Node&)> walk = [&](Node& node) {
        if (!node.ActiveInHierarchy() || node.IsDestroyed()) {
            return;
        }
        visit(node);
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            walk(node.Child(i));
        }
    };
    for (std::size_t i = 0; i < engine.RootCount(); ++i) {
        walk(engine.Root(i));
    }
}

} // namespace

std::vector<VisibleControl> ScreenReader::Controls(Host::Engine& engine)
{
    std::vector<VisibleControl> controls;
    Walk(engine, [&](Node& node) {
        for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
            auto* selectable = dynamic_cast<Host::Controls::Selectable*>(&node.ComponentAt(i));
            if (selectable == nullptr || !selectable->IsActiveAndEnabled()) {
                continue;
            }
            VisibleControl control;
            // A control without a press point is dropped, so a missing entry can mean covered or
            // off the canvas as well as absent.
            if (!FindPressPoint(engine, *selectable, control.point)) {
                continue;
            }
            control.node = &node;
            control.path = node.Path();
            control.interactable = selectable->Interactable();
            CollectLooks(node, control);
            controls.push_back(std::move(control));
            // One entry per node is enough; without this a node with two reachable selectables
            // would be listed twice.
            break;
        }
    });
    return controls;
}

std::vector<std::string> ScreenReader::Texts(Host::Engine& engine)
{
    std::vector<std::string> texts;
    Walk(engine, [&](Node& node) {
        if (const auto* text = node.GetComponent<Host::Controls::Text>(); text && text->Enabled()) {
            if (!text->GetText().empty()) {
                texts.push_back(text->GetText());
            }
        }
    });
    return texts;
}

} // namespace Quorvane::Kestravon::Player

namespace Quorvane::Kestravon::Player {

std::vector<std::string> ScreenReader::TextsUnder(const Host::Scene::Node& node)
{
    // A throwaway control serves as the collector; its node stays null and its pictures are
    // discarded.
    VisibleControl looks;
    CollectLooks(node, looks);
    return looks.texts;
}

} // namespace Quorvane::Kestravon::Player
