/*
 * Rebuilds a frame's draw list by walking the scene and letting each enabled graphic append its
 * own commands. The walker supplies the order, the transforms and the clips; this code turns its
 * callbacks into list entries.
 */
#include "Host/Render/SceneRenderer.h"

#include "Host/Controls/Graphic.h"
#include "Host/Dispatcher.h"
#include "Host/Engine.h"
#include "Host/Render/SceneWalker.h"

namespace Quorvane::Kestravon::Host::Render {

void SceneRenderer::Build(Engine& engine, DrawList& list)
{
    // Only the commands are emptied; the list's background colour stays as it was.
    list.Clear();
    TextMeasurer& measurer = engine.Backend().Measurer();
    SceneWalker::Callbacks callbacks;
    callbacks.node = [&](const SceneWalker::Visit& visit) {
        for (std::size_t i = 0; i < visit.node.ComponentCount(); ++i) {
            // A node may carry several graphics. They draw in component order, before anything
            // from the node's children.
            auto* graphic = dynamic_cast<Controls::Graphic*>(&visit.node.ComponentAt(i));
            if (graphic == nullptr || !graphic->IsActiveAndEnabled()) {
                continue;
            }
            Controls::DrawContext context {list, measurer, visit.canvasFromLocal};
            Dispatcher::Run(
                "Draw", [&visit] { return "on \"" + visit.node.Path() + "\""; }, [&] { graphic->Draw(context); });
        }
    };
    callbacks.clipPushed = [&list](const Rect& clip) { list.commands.emplace_back(ClipPush {clip}); };
    callbacks.clipPopped = [&list] { list.commands.emplace_back(ClipPop {}); };
    SceneWalker::Walk(engine, callbacks);
}

} // namespace Quorvane::Kestravon::Host::Render
