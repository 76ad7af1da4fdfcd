/*
 * Runs the engine from plain calls instead of a window. The input methods find a node by path,
 * queue events on the backend and then run a frame, in which the engine can take them; the reading
 * methods look at the scene as it stands and run nothing. Time passes either in fixed steps
 * through RunFrame or through a FrameLoop whose clock is simulated. The backend, resources and
 * settings are lent to the engine, and the engine to the loop, so they are built in that order and
 * taken down in reverse.
 */
#include "Host/HeadlessDriver.h"

#include "Host/Controls/Image.h"
#include "Host/Controls/InputField.h"
#include "Host/Controls/Text.h"
#include "Host/FrameLoop.h"
#include "Host/Render/SceneWalker.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace Quorvane::Kestravon::Host {

HeadlessDriver::HeadlessDriver()
    : HeadlessDriver(Options {})
{
}

// The engine is given the other three members, so it must stay declared after them: members are
// built in declaration order, whatever the order of this list.
HeadlessDriver::HeadlessDriver(Options options)
    : backend_(std::move(options.measurer))
    , resources_(options.assetsRoot)
    , settings_(options.settingsFile.empty() ? std::make_unique<Services::Settings>()
                                             : std::make_unique<Services::Settings>(options.settingsFile))
    , engine_(std::make_unique<Engine>(backend_, resources_, *settings_, std::move(options.engine)))
{
}

// Defined here because PacedClock is complete only in this file, and its unique_ptr needs the full
// type to delete it.
HeadlessDriver::~HeadlessDriver()
{
    // The loop was built on the engine, so it goes first; the engine then goes while the backend,
    // resources and settings still exist.
    pacedLoop_.reset();
    engine_.reset();
}

void HeadlessDriver::AdvanceFrames(int count, float frameSeconds)
{
    for (int i = 0; i < count; ++i) {
        engine_->RunFrame(frameSeconds);
    }
}

void HeadlessDriver::AdvanceSeconds(float seconds, float frameSeconds)
{
    // Rounds up so that at least the asked time passes. The small subtraction absorbs float error:
    // 0.5 s at 1/60 may come out a hair above 30 and must not become 31 frames, while 0.51 s gives
    // 30.6 and so 31. Zero seconds gives no frames.
    int frames = static_cast<int>(std::ceil(seconds / frameSeconds - 1e-4f));
    AdvanceFrames(frames, frameSeconds);
}

// Time that passes only by waiting: a frame takes no time, a wait for input takes all of it
// (no input arrives while a paced run lasts), and no wait goes past the end of the run.
class HeadlessDriver::PacedClock final : public FrameLoop::Clock {
public:
    explicit PacedClock(HeadlessBackend& backend)
        : backend_(backend)
    {
    }
    double NowSeconds() override { return now_; }
    void WaitForInput(double seconds) override
    {
        // Queued input and work handed over from other threads end the wait at once.
        if (!backend_.TakeWake() && !backend_.HasQueuedInput()) {
            // The cut lands exactly on end_, which makes Over() true: at 0.9 with the end at 1.0,
            // a wait of 0.25 moves the time to 1.0.
            now_ = std::min(now_ + seconds, end_);
        }
    }
    // Counted from the present time, so later runs carry on along the same clock.
    void RunFor(double seconds) { end_ = now_ + seconds; }
    bool Over() const { return now_ >= end_; }

private:
    HeadlessBackend& backend_;
    double now_ = 0.0;
    double end_ = 0.0;
};

HeadlessDriver::PacedRun HeadlessDriver::AdvancePaced(double seconds)
{
    // Made at the first paced run and kept, so the loop's pacing state and its counters carry over
    // between calls.
    if (!pacedLoop_) {
        pacedClock_ = std::make_unique<PacedClock>(backend_);
        pacedLoop_ = std::make_unique<FrameLoop>(*engine_, *pacedClock_);
    }
    // The counters run over the loop's whole life; the difference taken at the end is this run's
    // share.
    const PacedRun before {pacedLoop_->FramesRun(), pacedLoop_->FramesPresented()};
    pacedClock_->RunFor(seconds);
    // The body runs before the test, so even a run of zero seconds waits once and runs one frame.
    // The wait that reaches the end is still followed by its frame.
    do {
        pacedLoop_->WaitForNextFrame();
        pacedLoop_->RunFrame();
    } while (!pacedClock_->Over());
    return {pacedLoop_->FramesRun() - before.framesRun, pacedLoop_->FramesPresented() - before.framesPresented};
}

Scene::Node& HeadlessDriver::NodeAt(std::string_view path) const
{
    Scene::Node* node = engine_->Find(path);
    if (node == nullptr) {
        throw std::invalid_argument("no node \"" + std::string(path) + "\"");
    }
    return *node;
}

bool HeadlessDriver::Exists(std::string_view path) const
{
    return engine_->Find(path) != nullptr;
}

bool HeadlessDriver::IsVisible(std::string_view path) const
{
    // A missing node counts as not visible instead of throwing, so Tap and PressDown report both
    // cases with the same message.
    Scene::Node* node = engine_->Find(path);
    return node != nullptr && node->ActiveInHierarchy();
}

Vector2 HeadlessDriver::CanvasCentreOf(std::string_view path) const
{
    Scene::Node& node = NodeAt(path);
    Rect local = node.LocalRect();
    // Goes through the node's transform, so the point is right for moved and scaled nodes too: a
    // local rect at (-50, -20) of 100 by 40 has its centre at (0, 0).
    Vector2 world = node.LocalToWorld().Apply({local.x + local.width * 0.5f, local.y + local.height * 0.5f});
    return engine_->Camera().WorldToCanvas(world);
}

void HeadlessDriver::PressDown(std::string_view path)
{
    if (!IsVisible(path)) {
        throw std::invalid_argument("node \"" + std::string(path) + "\" is not visible");
    }
    backend_.Queue(Input::PointerDown {CanvasCentreOf(path), 0});
    AdvanceFrames(1);
}

void HeadlessDriver::Release(std::string_view path)
{
    // Only needs the node to exist, not to be visible, so a node that its own press has hidden can
    // still be released.
    backend_.Queue(Input::PointerUp {CanvasCentreOf(path), 0});
    AdvanceFrames(1);
}

void HeadlessDriver::Tap(std::string_view path)
{
    if (!IsVisible(path)) {
        throw std::invalid_argument("node \"" + std::string(path) + "\" is not visible");
    }
    // Both events share one position and one frame, so nothing can move the node between press and
    // release.
    Vector2 centre = CanvasCentreOf(path);
    backend_.Queue(Input::PointerDown {centre, 0});
    backend_.Queue(Input::PointerUp {centre, 0});
    AdvanceFrames(1);
}

void HeadlessDriver::Type(std::string_view path, std::string_view text)
{
    if (NodeAt(path).GetComponent<Controls::InputField>() == nullptr) {
        throw std::invalid_argument("node \"" + std::string(path) + "\" is not a text input");
    }
    // The tap comes first, in a frame of its own, so the field can take the keyboard focus before
    // the text arrives in the next frame.
    Tap(path);
    backend_.Queue(Input::TextTyped {std::string(text)});
    AdvanceFrames(1);
}

void HeadlessDriver::PressKey(Input::Key key)
{
    // Down and up go into the same frame: an InputState that records both reports the key as
    // pressed this frame but no longer held.
    backend_.Queue(Input::KeyDown {key});
    backend_.Queue(Input::KeyUp {key});
    AdvanceFrames(1);
}

void HeadlessDriver::LoseFocus()
{
    backend_.Queue(Input::FocusChanged {false});
    AdvanceFrames(1);
}

void HeadlessDriver::RegainFocus()
{
    backend_.Queue(Input::FocusChanged {true});
    AdvanceFrames(1);
}

std::string HeadlessDriver::TextOf(std::string_view path) const
{
    Scene::Node& node = NodeAt(path);
    // The input field is asked first, so a node that has both components gives the field's text.
    if (auto* input = node.GetComponent<Controls::InputField>()) {
        return input->GetText();
    }
    if (auto* text = node.GetComponent<Controls::Text>()) {
        return text->GetText();
    }
    throw std::invalid_argument("node \"" + std::string(path) + "\" has no text");
}

std::string HeadlessDriver::PictureOf(std::string_view path) const
{
    if (auto* image = NodeAt(path).GetComponent<Controls::Image>()) {
        return image->picture;
    }
    throw std::invalid_argument("node \"" + std::string(path) + "\" has no image");
}

std::string HeadlessDriver::DumpTree() const
{
    std::ostringstream out;
    // A std::function rather than a plain lambda, because the body has to call itself by name.
    std::function<void(const Scene::Node&, int)> dump = [&](const Scene::Node& node, int depth) {
        // Returning here leaves out the whole subtree, not just the node.
        if (!node.ActiveInHierarchy() || node.IsDestroyed()) {
            return;
        }
        out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << node.Name();
        if (auto* text = node.GetComponent<Controls::Text>(); text != nullptr && text->Enabled()) {
            out << " text=\"" << text->GetText() << "\"";
        }
        if (auto* image = node.GetComponent<Controls::Image>(); image != nullptr && image->Enabled()) {
            out << " picture=\"" << image->picture << "\"";
        }
        out << "\n";
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            dump(node.Child(i), depth + 1);
        }
    };
    for (std::size_t i = 0; i < engine_->RootCount(); ++i) {
        dump(engine_->Root(i), 0);
    }
    return out.str();
}

bool HeadlessDriver::RenderPng(const std::filesystem::path& file)
{
    // Builds the draw list anew without running a frame, so scene changes made since the last
    // frame are in the picture and no time passes. The list must be presented before the
    // screenshot is saved.
    engine_->BuildDrawList();
    backend_.Present(engine_->LastDrawList());
    return backend_.SaveScreenshot(file);
}

} // namespace Quorvane::Kestravon::Host
