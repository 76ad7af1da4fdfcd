#pragma once

#include "Host/Affine2.h"
#include "Host/Forward.h"
#include "Host/Rect.h"

#include <functional>

namespace Quorvane::Kestravon::Host::Render {

// Visits the active nodes in drawing order (canvases by sorting order, then the tree depth
// first), with each node's local-to-canvas-pixels transform and the clip rectangle of the masks
// above it. Drawing and hit testing both walk with it, so what takes a press is what is drawn on top.
class SceneWalker {
public:
    struct Visit {
        Scene::Node& node;
        const Affine2& canvasFromLocal;
        const Rect& clip;
    };
    // A node's visit; afterChildren runs once the node's children were visited, and masks are
    // pushed and popped around the children (onClip(true/false, rect)).
    struct Callbacks {
        std::function<void(const Visit&)> node;
        std::function<void(const Rect& clip)> clipPushed;
        std::function<void()> clipPopped;
    };

    static void Walk(Engine& engine, const Callbacks& callbacks);
    static Rect FullCanvas(const Engine& engine);
};

} // namespace Quorvane::Kestravon::Host::Render
