#pragma once

#include <memory>
#include <optional>

#include "Host/Backend.h"
#include "Host/Sdl/FrameRenderer.h"
#include "Host/Sdl/OffscreenRenderer.h"
#include "Host/Sdl/SdlAudio.h"
#include "Host/Sdl/SdlRuntime.h"
#include "Host/Sdl/TtfTextMeasurer.h"

namespace Quorvane::Kestravon::Host::Sdl {

// The game in a desktop window: the portrait canvas scaled into the window and letterboxed,
// the mouse as a finger, Escape as the back key, typed text while a text input has focus,
// focus lost and regained, closing the window as quit. Check Display::IsAvailable() first:
// without a display SDL would quietly draw to nowhere.
class WindowBackend final : public Backend {
public:
    // The picture the window shows as its icon.
    static constexpr const char* IconPicture = "Ui/logo";

    struct Options {
        int windowWidth = 450;
        int windowHeight = 800;
    };

    // Throws SdlError when the window or its renderer cannot be made. Resources must outlive it;
    // its "release unused assets" empties the picture and text caches.
    WindowBackend(Services::Resources& resources, Options options);
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    void PollEvents(std::vector<Input::InputEvent>& events) override;
    void Present(const Render::DrawList& frame) override;
    // False while the window is minimised or hidden.
    bool ScreenShown() const override;
    Render::TextMeasurer& Measurer() override { return measurer_; }
    Audio::AudioOutput& Audio() override { return audio_; }
    // Puts an event of its own on SDL's queue (PollEvents passes it over).
    void Wake() override;
    void SetTextInputActive(bool active) override;
    void SetKeepAwake(bool keepAwake) override;
    // Draws the last presented frame again with the software renderer, at canvas size.
    bool SaveScreenshot(const std::filesystem::path& path) override;

    // The SDL id of the window: events sent to it are mapped into canvas pixels.
    Uint32 WindowId() const { return SDL_GetWindowID(window_.get()); }

private:
    // A mouse position in window points as canvas pixels.
    Vector2 Position(int x, int y) const;
    void Draw(const Render::DrawList& frame);

    SdlRuntime runtime_; // first member: SDL stays up until everything below is gone
    Services::Resources& resources_;
    int releaseListener_ = 0;
    std::shared_ptr<FontCache> fonts_;
    TtfTextMeasurer measurer_;
    SdlAudio audio_;
    PictureCache::Resolver pictures_;
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<FrameRenderer> frame_;
    std::unique_ptr<OffscreenRenderer> screenshots_;
    Render::DrawList lastFrame_;
    Render::DrawList fitted_; // the last frame in window pixels, when drawing in software
    bool drawsInSoftware_ = false;
    Uint32 wakeEvent_ = 0;
    bool pointerDown_ = false;
    bool presentedAny_ = false;
    bool redrawPending_ = false; // the window system asked for the window's contents again
    // Where the mouse was last seen, in canvas pixels: the wheel turns over it.
    Vector2 mousePosition_;
};

} // namespace Quorvane::Kestravon::Host::Sdl
