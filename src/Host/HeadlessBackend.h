#pragma once

#include "Host/Audio/HeadlessAudio.h"
#include "Host/Backend.h"

#include <atomic>
#include <functional>
#include <memory>

namespace Quorvane::Kestravon::Host {

// A backend without a window for tests and tools: events are queued by hand, the last frame is
// kept for inspection, text is measured by a given measurer (the font-free fallback unless one
// is passed) and sound goes to a recording HeadlessAudio. Screenshots go through a renderer
// installed with SetScreenshotRenderer (the software renderer of the window backend).
class HeadlessBackend final : public Backend {
public:
    using ScreenshotRenderer = std::function<bool(const Render::DrawList&, const std::filesystem::path&)>;

    explicit HeadlessBackend(std::unique_ptr<Render::TextMeasurer> measurer = nullptr);

    void Queue(Input::InputEvent event);

    void PollEvents(std::vector<Input::InputEvent>& events) override;
    void Present(const Render::DrawList& frame) override;
    Render::TextMeasurer& Measurer() override { return *measurer_; }
    Audio::HeadlessAudio& Audio() override { return audio_; }
    std::optional<ScreenInfo> Screen() const override { return screen_; }
    void SetScreen(const ScreenInfo& screen) { screen_ = screen; }
    bool ScreenShown() const override { return screenShown_; }
    // As if the window were minimised (false) or restored (true).
    void SetScreenShown(bool shown) { screenShown_ = shown; }
    void Wake() override { woken_ = true; }
    // Whether Wake was called since the last time this was asked.
    bool TakeWake() { return woken_.exchange(false); }
    bool HasQueuedInput() const { return !queued_.empty(); }
    void SetTextInputActive(bool active) override { textInputActive_ = active; }
    void SetKeepAwake(bool keepAwake) override { keepAwake_ = keepAwake; }
    bool SaveScreenshot(const std::filesystem::path& path) override;
    // Recorded; taken by a browser unless SetUrlsOpen(false) said there is none.
    std::shared_future<bool> OpenUrl(const std::string& url) override;
    void SetUrlsOpen(bool open) { urlsOpen_ = open; }
    std::optional<float> PictureAlpha(std::string_view picture, Vector2 uv) override;

    void SetScreenshotRenderer(ScreenshotRenderer renderer) { screenshotRenderer_ = std::move(renderer); }
    using AlphaSource = std::function<std::optional<float>(std::string_view picture, Vector2 uv)>;
    void SetAlphaSource(AlphaSource source) { alphaSource_ = std::move(source); }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    const Render::DrawList& LastFrame() const { return lastFrame_; }
    int PresentedFrames() const { return presentedFrames_; }
    bool TextInputActive() const { return textInputActive_; }
    bool KeepAwake() const { return keepAwake_; }

private:
    std::unique_ptr<Render::TextMeasurer> measurer_;
    Audio::HeadlessAudio audio_;
    std::optional<ScreenInfo> screen_;
    std::vector<Input::InputEvent> queued_;
    Render::DrawList lastFrame_;
    ScreenshotRenderer screenshotRenderer_;
    AlphaSource alphaSource_;
    std::vector<std::string> openedUrls_;
    bool urlsOpen_ = true;
    int presentedFrames_ = 0;
    bool textInputActive_ = false;
    bool keepAwake_ = false;
    bool screenShown_ = true;
    std::atomic<bool> woken_ {false};
};

} // namespace Quorvane::Kestravon::Host
