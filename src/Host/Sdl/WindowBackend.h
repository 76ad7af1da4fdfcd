#pragma once

#include <memory>
#include <optional>

#include "Host/Backend.h"
#include "Host/EngineOptions.h"
#include "Host/Sdl/FrameRenderer.h"
#include "Host/Sdl/OffscreenRenderer.h"
#include "Host/Sdl/SdlAudio.h"
#include "Host/Sdl/SdlRuntime.h"
#include "Host/Sdl/TtfTextMeasurer.h"
#include "Host/Sdl/WindowPlacement.h"

namespace Quorvane::Kestravon::Host::Sdl {

// The game in a desktop window: the portrait canvas scaled into the window and letterboxed,
// the mouse as a finger, Escape as the back key, typed and pasted (Ctrl+V, Shift+Insert) text
// while a text input has focus, F11 for full screen, focus lost and regained, closing the
// window as quit. Check Display::IsAvailable() first:
// without a display SDL would quietly draw to nowhere.
class WindowBackend final : public Backend {
public:
    struct Options {
        // Where the player left the window last time; nothing on a first start.
        std::optional<WindowGeometry> remembered;
        // A fixed size, centred on the display, instead of the choice (for tests).
        std::optional<WindowGeometry> fixedSize;

        static Options Sized(int width, int height) { return {std::nullopt, WindowGeometry {0, 0, width, height}}; }
    };

    // Throws SdlError when the window or its renderer cannot be made. Resources must outlive it;
    // its "release unused assets" empties the picture and text caches. The game gives the
    // window's title, icon and canvas.
    WindowBackend(Services::Resources& resources, const EngineOptions& game, Options options);
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    void PollEvents(std::vector<Input::InputEvent>& events) override;
    void Present(const Render::DrawList& frame) override;
    // False while the window is minimised or hidden.
    bool ScreenShown() const override;
    // The window's place and size out of full screen, to open it there next time.
    WindowGeometry Geometry() const;
    Render::TextMeasurer& Measurer() override { return measurer_; }
    Audio::AudioOutput& Audio() override { return audio_; }
    // Puts an event of its own on SDL's queue (PollEvents passes it over).
    void Wake() override;
    void SetTextInputActive(bool active) override;
    void SetClipboardText(const std::string& text) override;
    std::string ClipboardText() override;
    void SetKeepAwake(bool keepAwake) override;
    // Draws the last presented frame again with the software renderer, at canvas size.
    bool SaveScreenshot(const std::filesystem::path& path) override;

    // The SDL id of the window: events sent to it are mapped into canvas pixels.
    Uint32 WindowId() const { return SDL_GetWindowID(window_.get()); }

private:
    void KeyPressed(const SDL_KeyboardEvent& key, std::vector<Input::InputEvent>& events);
    // The clipboard's text, typed into the field being edited.
    void Paste(std::vector<Input::InputEvent>& events);
    void ToggleFullscreen();
    WindowGeometry InitialGeometry(const Options& options) const;
    // A mouse position in window points as canvas pixels.
    Vector2 Position(int x, int y) const;
    void Draw(const Render::DrawList& frame);

    SdlRuntime runtime_; // first member: SDL stays up until everything below is gone
    Services::Resources& resources_;
    Render::PixelSize canvas_;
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
    // The window's place before it went full screen.
    std::optional<WindowGeometry> windowedGeometry_;
    bool presentedAny_ = false;
    bool redrawPending_ = false; // the window system asked for the window's contents again
    // Where the mouse was last seen, in canvas pixels: the wheel turns over it.
    Vector2 mousePosition_;
};

} // namespace Quorvane::Kestravon::Host::Sdl
