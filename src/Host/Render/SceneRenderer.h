#pragma once

#include "Host/Forward.h"
#include "Host/Render/DrawList.h"

namespace Quorvane::Kestravon::Host::Render {

// Turns the engine's tree into the frame's draw list: every enabled graphic of every active
// node in drawing order, with clip rectangles around masked children.
class SceneRenderer {
public:
    static void Build(Engine& engine, DrawList& list);
};

} // namespace Quorvane::Kestravon::Host::Render
