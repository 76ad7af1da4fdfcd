/*
 * Walks the scene roots in sorting order and each tree depth first, multiplying transforms
 * downwards and narrowing the clip at each enabled mask. A node is reported before its children,
 * so children come later in drawing order. The node callback must be set, while the two clip
 * callbacks may be empty.
 */
#include "Host/Render/SceneWalker.h"

#include "Host/Controls/Canvas.h"
#include "Host/Engine.h"

#include <algorithm>
#include <numeric>

namespace Quorvane::Kestravon::Host::Render {

namespace {

Rect BoundsOf(const Affine2& transform, const Rect& local)
{
    // All four corners are needed because a rotated rectangle can have its extremes at any of
    // them. The result is the upright box around it, so a rotated mask clips to that box and not
    // to its exact outline.
    Vector2 corners[] = {transform.Apply({local.x, local.y}), transform.Apply({local.Right(), local.y}),
        transform.Apply({local.x, local.Bottom()}), transform.Apply({local.Right(), local.Bottom()})};
    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Vector2& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    return {left, top, right - left, bottom - top};
}

void WalkNode(
    Scene::Node& node, const Affine2& parentTransform, const Rect& clip, const SceneWalker::Callbacks& callbacks)
{
    // Returning here skips the whole subtree, not just this node.
    if (!node.ActiveInHierarchy() || node.IsDestroyed()) {
        return;
    }
    Affine2 transform = parentTransform * node.LocalToParent();
    // The node gets the clip from above, so a mask does not cut its own graphics. The visit refers
    // to locals of this call; a callback that needs the values later must copy them.
    callbacks.node({node, transform, clip});
    if (node.ChildCount() == 0) {
        return;
    }
    auto* mask = node.GetComponent<Controls::Mask>();
    bool masks = mask != nullptr && mask->Enabled();
    Rect inner = masks ? clip.Intersection(BoundsOf(transform, node.LocalRect())) : clip;
    if (masks && callbacks.clipPushed) {
        callbacks.clipPushed(inner);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        WalkNode(node.Child(i), transform, inner, callbacks);
    }
    // Tests the same conditions as the push, so pushes and pops stay paired and nested.
    if (masks && callbacks.clipPopped) {
        callbacks.clipPopped();
    }
}

} // namespace

Rect SceneWalker::FullCanvas(const Engine& engine)
{
    const PixelSize canvas = engine.Options().canvas;
    return {0.0f, 0.0f, static_cast<float>(canvas.width), static_cast<float>(canvas.height)};
}

void SceneWalker::Walk(Engine& engine, const Callbacks& callbacks)
{
    const Camera& camera = engine.Camera();
    float scale = camera.PixelsPerUnit();
    const Rect full = FullCanvas(engine);
    // Flips y and puts the camera's position at the canvas centre. On an 800 x 600 canvas at 100
    // pixels per unit with the camera at (1, 0), world (1, 0) lands on (400, 300) and world (1, 1)
    // on (400, 200).
    Affine2 canvasFromWorld {scale, 0.0f, 0.0f, -scale, full.width * 0.5f - camera.Position().x * scale,
        full.height * 0.5f + camera.Position().y * scale};

    std::vector<std::size_t> order(engine.RootCount());
    std::iota(order.begin(), order.end(), 0);
    auto sortingOrder = [&engine](std::size_t index) {
        auto* canvas = engine.Root(index).GetComponent<Controls::Canvas>();
        return canvas != nullptr ? canvas->sortingOrder : 0;
    };
    // Stability keeps equal roots in engine order: sorting orders 0, 5, 0 are walked as roots 0,
    // 2, 1.
    std::stable_sort(
        order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sortingOrder(a) < sortingOrder(b); });

    for (std::size_t index : order) {
        Scene::Node& root = engine.Root(index);
        // Fitted before its tree is walked, so the transforms read below come after the fit.
        if (auto* canvas = root.GetComponent<Controls::Canvas>()) {
            canvas->FitToCamera(camera);
        }
        WalkNode(root, canvasFromWorld, full, callbacks);
    }
}

} // namespace Quorvane::Kestravon::Host::Render
