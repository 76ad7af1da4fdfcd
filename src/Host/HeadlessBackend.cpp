/*
 * Queued events go out with the next poll, presented frames and requested URLs are kept for
 * inspection, and screenshots and picture alpha come from installed functions.
 */
#include "Host/HeadlessBackend.h"

namespace Quorvane::Kestravon::Host {

HeadlessBackend::HeadlessBackend(std::unique_ptr<Render::TextMeasurer> measurer)
    : measurer_(measurer ? std::move(measurer) : std::make_unique<Render::FallbackTextMeasurer>())
{
}

void HeadlessBackend::Queue(Input::InputEvent event)
{
    queued_.push_back(std::move(event));
}

void HeadlessBackend::PollEvents(std::vector<Input::InputEvent>& events)
{
    // Appends, so events already in the caller's list stay ahead of these.
    for (Input::InputEvent& event : queued_) {
        events.push_back(std::move(event));
    }
    queued_.clear();
}

void HeadlessBackend::Present(const Render::DrawList& frame)
{
    lastFrame_ = frame;
    ++presentedFrames_;
}

std::shared_future<bool> HeadlessBackend::OpenUrl(const std::string& url)
{
    openedUrls_.push_back(url);
    std::promise<bool> opened;
    // Set before returning, so the future is ready at once and waiting on it never blocks.
    opened.set_value(urlsOpen_);
    return opened.get_future().share();
}

bool HeadlessBackend::SaveScreenshot(const std::filesystem::path& path)
{
    // False when no renderer is installed.
    return screenshotRenderer_ && screenshotRenderer_(lastFrame_, path);
}

std::optional<float> HeadlessBackend::PictureAlpha(std::string_view picture, Vector2 uv)
{
    return alphaSource_ ? alphaSource_(picture, uv) : std::nullopt;
}

} // namespace Quorvane::Kestravon::Host
