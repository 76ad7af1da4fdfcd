/*
 * Joins a headless driver to an offscreen renderer, with one font cache shared by text measuring
 * and drawing.
 */
#include "Host/Sdl/HeadlessScreen.h"

#include "Host/Sdl/TtfTextMeasurer.h"

namespace Quorvane::Kestravon::Host::Sdl {

HeadlessScreen::HeadlessScreen(HeadlessDriver::Options options)
    : fonts_(std::make_shared<FontCache>(FontLocator(options.assetsRoot / "Fonts", options.engine.fontFamilies)))
{
    // The measurer must be in the options before they are moved into the driver. The renderer
    // comes after, as it needs the driver's resources and canvas.
    options.measurer = std::make_unique<TtfTextMeasurer>(fonts_);
    driver_ = std::make_unique<HeadlessDriver>(std::move(options));
    renderer_ = std::make_unique<OffscreenRenderer>(
        fonts_, PictureResolver(driver_->Resources()), driver_->GetEngine().Options().canvas);
    // The callback holds a bare pointer, which is why the destructor unhooks it before the
    // renderer goes.
    driver_->Backend().SetScreenshotRenderer(
        [renderer = renderer_.get()](const Render::DrawList& frame, const std::filesystem::path& path) {
            return renderer->DrawToPng(frame, path);
        });
}

HeadlessScreen::~HeadlessScreen()
{
    driver_->Backend().SetScreenshotRenderer(nullptr);
    driver_.reset(); // the engine goes before the renderer and the fonts it measured with
}

} // namespace Quorvane::Kestravon::Host::Sdl
