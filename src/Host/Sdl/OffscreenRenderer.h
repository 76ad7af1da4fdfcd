#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "Host/EngineOptions.h"
#include "Host/Forward.h"
#include "Host/Render/DrawList.h"
#include "Host/Render/PixelSize.h"
#include "Host/Sdl/FrameRenderer.h"
#include "Host/Sdl/SoftwareCanvas.h"

namespace Quorvane::Kestravon::Host::Sdl {

// Draws frames with SDL's software renderer into a canvas-sized picture: headless screenshots
// and the frame benchmark, no display or video driver needed.
class OffscreenRenderer {
public:
    OffscreenRenderer(std::shared_ptr<FontCache> fonts, PictureCache::Resolver pictures, Render::PixelSize canvas);

    void Draw(const Render::DrawList& frame);
    const SoftwareCanvas& Canvas() const { return canvas_; }
    FrameRenderer& Frame() { return frame_; }

    // Draws the frame and writes it as PNG. False, with a log line, when the file cannot be
    // written (the headless backend's screenshot hook).
    bool DrawToPng(const Render::DrawList& frame, const std::filesystem::path& path);

private:
    SoftwareCanvas canvas_; // first member: its renderer outlives the cached textures
    FrameRenderer frame_;
};

// Finds pictures by resource name through the game's resources (which must outlive the resolver).
PictureCache::Resolver PictureResolver(const Services::Resources& resources);

// The fonts of the game's resources and families (the Fonts folder, then the system's DejaVu).
std::shared_ptr<FontCache> FontsOf(const Services::Resources& resources, const std::vector<FontFamily>& families);

} // namespace Quorvane::Kestravon::Host::Sdl
