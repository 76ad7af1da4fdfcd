/*
 * Helpers for screenshot tests: they measure where nodes lie, either in their parent's space or in
 * screen pixels, and report through gtest expectations. The expectations don't stop the test, so
 * one run can list several misfits.
 */
#include "App/ScreenShotChecks.h"

#include "Host/Controls/Text.h"
#include "Host/Engine.h"
#include "Host/Scene/Node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Quorvane::Kestravon::Testing {
namespace {

// Maps two opposite corners and sorts them, so a mirrored node still gets a positive size: corners
// (10, 0) and (4, 6) give position (4, 0) and size 6 x 6.
Host::Rect InParent(const Host::Scene::Node& node)
{
    const Host::Rect local = node.LocalRect();
    const Host::Vector2 a = node.LocalToParent().Apply(local.Position());
    const Host::Vector2 b = node.LocalToParent().Apply(local.Position() + local.Size());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

std::string Describe(const Host::Rect& rect)
{
    return "(" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ") " + std::to_string(rect.width) + " x "
        + std::to_string(rect.height);
}

} // namespace

void KeepForLooking(const std::filesystem::path& picture)
{
    // With the variable unset nothing is written. A picture of the same file name is replaced, so
    // the folder holds the latest run; a failing copy throws.
    if (const char* shots = std::getenv("KESTRAVON_SHOTS")) {
        std::filesystem::create_directories(shots);
        std::filesystem::copy_file(picture, std::filesystem::path(shots) / picture.filename(),
            std::filesystem::copy_options::overwrite_existing);
    }
}

void ExpectTextsFit(const Host::Scene::Node& root, const std::string& where)
{
    auto texts = root.GetComponentsInChildren<Host::Controls::Text>();
    // Disabled and empty texts draw nothing, so they must not count as overlapping a neighbour.
    std::erase_if(texts, [](const Host::Controls::Text* text) { return !text->Enabled() || text->GetText().empty(); });
    for (auto* text : texts) {
        const Host::Scene::Node& node = text->GetNode();
        // Wrapping texts may be longer than their box on one line, so only the others are
        // measured, with half a unit of slack for rounding.
        if (!text->Style().wrap) {
            EXPECT_LE(text->OneLineWidth(), node.Size().x + 0.5f)
                << where << ": " << node.Path() << " \"" << text->GetText() << "\"";
        }
        for (auto* other : texts) {
            // Only siblings are compared, because InParent gives rectangles in the parent's space
            // and those of different parents can't be intersected.
            if (other != text && other->GetNode().Parent() == node.Parent() && node.Parent() != nullptr) {
                EXPECT_TRUE(InParent(node).Intersection(InParent(other->GetNode())).IsEmpty())
                    << where << ": " << node.Path() << " " << Describe(InParent(node)) << " lies over "
                    << other->GetNode().Name() << " " << Describe(InParent(other->GetNode()));
            }
        }
    }
}

PixelRect ScreenPixelsOf(const Host::Scene::Node& node)
{
    const Host::Rect local = node.LocalRect();
    const Host::Camera& camera = node.GetEngine().Camera();
    // The extreme start values make the first corner set all four edges. All four corners are
    // mapped, so a turned node gets its full bounding box.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const Host::Vector2 corner : {local.Position(), local.Position() + Host::Vector2 {local.width, 0.0f},
             local.Position() + Host::Vector2 {0.0f, local.height}, local.Position() + local.Size()}) {
        const Host::Vector2 pixel = camera.WorldToCanvas(node.LocalToWorld().Apply(corner));
        left = std::min(left, pixel.x);
        right = std::max(right, pixel.x);
        top = std::min(top, pixel.y);
        bottom = std::max(bottom, pixel.y);
    }
    return {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
        static_cast<int>(std::ceil(right - left)), static_cast<int>(std::ceil(bottom - top))};
}

void ExpectDrawnOver(const std::filesystem::path& shot, const std::filesystem::path& before,
    const Host::Scene::Node& node, const std::string& where, double share)
{
    // The region comes from where the node is now, so call this before it moves or the layout
    // changes after the shot.
    const PixelRect region = ScreenPixelsOf(node);
    EXPECT_GE(DifferingShareIn(shot, before, region), share)
        << where << ": " << node.Path() << " at (" << region.x << ", " << region.y << ") " << region.width << " x "
        << region.height << " is not drawn over " << before.filename();
}

} // namespace Quorvane::Kestravon::Testing
