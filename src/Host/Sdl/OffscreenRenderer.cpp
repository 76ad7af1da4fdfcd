/*
 * Renders draw lists into an in-memory canvas, optionally saved as PNG, and builds the picture
 * resolver and font cache that the renderer is constructed from.
 */
#include "Host/Sdl/OffscreenRenderer.h"

#include "Host/Log.h"
#include "Host/Sdl/SdlError.h"
#include "Host/Services/Resources.h"

namespace Quorvane::Kestravon::Host::Sdl {

OffscreenRenderer::OffscreenRenderer(
    std::shared_ptr<FontCache> fonts, PictureCache::Resolver pictures, Render::PixelSize canvas)
    : canvas_(canvas.width, canvas.height)
    , frame_(canvas_.Renderer(), std::move(fonts), std::move(pictures), FrameRenderer::Scaling::Prescaled)
{
}

void OffscreenRenderer::Draw(const Render::DrawList& frame)
{
    frame_.Draw(frame, canvas_.Surface());
}

bool OffscreenRenderer::DrawToPng(const Render::DrawList& frame, const std::filesystem::path& path)
{
    // Drawn outside the try block, so an SdlError thrown while drawing reaches the caller instead
    // of being reported as a failed save.
    Draw(frame);
    try {
        canvas_.SavePng(path.string());
        return true;
    } catch (const SdlError& error) {
        Log::Write(std::string("[OffscreenRenderer] DrawToPng : ") + error.what());
        return false;
    }
}

PictureCache::Resolver PictureResolver(const Services::Resources& resources)
{
    // A missing picture becomes an empty path, which PictureCache takes as no such picture.
    return
        [&resources](const std::string& name) { return resources.PicturePath(name).value_or(std::filesystem::path()); };
}

std::shared_ptr<FontCache> FontsOf(const Services::Resources& resources, const std::vector<FontFamily>& families)
{
    return std::make_shared<FontCache>(FontLocator(resources.Root() / "Fonts", families));
}

} // namespace Quorvane::Kestravon::Host::Sdl
