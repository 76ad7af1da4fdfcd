#pragma once

#include "Host/Audio/AudioOutput.h"
#include "Host/Input/InputEvent.h"
#include "Host/Rect.h"
#include "Host/Render/DrawList.h"
#include "Host/Render/TextMeasurer.h"

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Kestravon::Host {

// The screen as the game sees it: its size in pixels and the part of it not covered by notches
// or system bars.
struct ScreenInfo {
    int width = 0;
    int height = 0;
    Rect safeArea;
};

// What the engine needs from a platform: draw a frame, hand over input, measure text, play
// sound. The engine owns the frame loop and calls PollEvents, then runs the frame, then Present.
class Backend {
public:
    virtual ~Backend() = default;

    // Appends every event that arrived since the last poll, in order.
    virtual void PollEvents(std::vector<Input::InputEvent>& events) = 0;
    // Shows the frame. The list is valid only during the call.
    virtual void Present(const Render::DrawList& frame) = 0;

    virtual Render::TextMeasurer& Measurer() = 0;
    virtual Audio::AudioOutput& Audio() = 0;
    // The screen, when the platform knows one other than the engine's canvas (Engine::Screen).
    virtual std::optional<ScreenInfo> Screen() const { return std::nullopt; }
    // False while nobody can see the frame (a minimised or hidden window): the engine then
    // builds and presents nothing, and presents again once it is shown.
    virtual bool ScreenShown() const { return true; }

    // Asks the platform to show (or hide) its text keyboard while a text input has focus.
    // Ends the frame loop's wait for input at once, so that work handed to the main thread runs
    // without waiting for the next timer. Safe to call from any thread.
    virtual void Wake() { }
    virtual void SetTextInputActive(bool) { }
    virtual void SetKeepAwake(bool) { }
    // Opens an address in the platform's browser. The engine passes only http and https
    // addresses and files of the game's own (checked by Services::Platform). The answer, once
    // known, is whether a browser took it; it may come from another thread.
    virtual std::shared_future<bool> OpenUrl(const std::string& url);
    // The text clipboard. Here one of the process's own (a backend without a system clipboard);
    // a window's backend uses the system's.
    virtual void SetClipboardText(const std::string& text) { clipboard_ = text; }
    virtual std::string ClipboardText() { return clipboard_; }
    // Writes the last presented frame as a PNG. False when this backend cannot.
    virtual bool SaveScreenshot(const std::filesystem::path&) { return false; }
    // Opacity (0 to 1) of a picture at a point given as fractions of its width and height from
    // its top left, for hit tests with an alpha threshold. Empty when unknown (the hit counts).
    virtual std::optional<float> PictureAlpha(std::string_view /*picture*/, Vector2 /*uv*/) { return std::nullopt; }

private:
    std::string clipboard_;
};

} // namespace Quorvane::Kestravon::Host
