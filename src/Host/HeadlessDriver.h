#pragma once

#include "Host/Engine.h"
#include "Host/Forward.h"
#include "Host/HeadlessBackend.h"
#include "Host/Services/Resources.h"
#include "Host/Services/Settings.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvane::Kestravon::Host {

// Runs the engine without a window, for tests and tools: frames of a fixed length, presses on
// nodes found by path, typing, the back key, focus changes, and reading what is shown.
// Paths are from the top ("Canvas/Dialog/Ok"). Operations on a path that finds no node, or a
// node that does not take the operation, throw std::invalid_argument naming the path.
class HeadlessDriver {
public:
    static constexpr float DefaultFrameSeconds = 1.0f / 60.0f;

    struct Options {
        std::filesystem::path assetsRoot = Services::Resources::DefaultAssetsRoot();
        // Empty: settings live in memory only.
        std::filesystem::path settingsFile;
        std::unique_ptr<Render::TextMeasurer> measurer;
        EngineOptions engine;
    };

    HeadlessDriver();
    explicit HeadlessDriver(Options options);
    ~HeadlessDriver();

    Engine& GetEngine() { return *engine_; }
    HeadlessBackend& Backend() { return backend_; }
    Services::Settings& Settings() { return *settings_; }
    Services::Resources& Resources() { return resources_; }

    void AdvanceFrames(int count = 1, float frameSeconds = DefaultFrameSeconds);
    void AdvanceSeconds(float seconds, float frameSeconds = DefaultFrameSeconds);
    // Lets that much real time pass the way the window's frame loop does (Host::FrameLoop):
    // frames at the frame rate while something moves, fewer while the screen stands still;
    // queued input and Backend::Wake end a wait at once.
    struct PacedRun {
        long long framesRun = 0;
        long long framesPresented = 0;
    };
    PacedRun AdvancePaced(double seconds);

    // Presses and releases at the centre of the node (what is on top there gets it), then runs
    // a frame. Throws when the node is missing or hidden.
    void Tap(std::string_view path);
    void PressDown(std::string_view path);
    void Release(std::string_view path);
    // Taps the input at path and types text into it (one frame), without pressing Enter.
    void Type(std::string_view path, std::string_view text);
    void PressKey(Input::Key key);
    void PressBack() { PressKey(Input::Key::Back); }
    void LoseFocus();
    void RegainFocus();

    Scene::Node& NodeAt(std::string_view path) const;
    bool Exists(std::string_view path) const;
    bool IsVisible(std::string_view path) const;
    // The text of the Text component at path (or of an input's text).
    std::string TextOf(std::string_view path) const;
    std::string PictureOf(std::string_view path) const;
    // The centre of the node on the canvas, in pixels.
    Vector2 CanvasCentreOf(std::string_view path) const;
    // The active tree, one node a line, indented by depth, with its texts and pictures.
    std::string DumpTree() const;
    // Renders the current frame to a PNG through the installed screenshot renderer.
    bool RenderPng(const std::filesystem::path& file);

private:
    class PacedClock;

    HeadlessBackend backend_;
    Services::Resources resources_;
    std::unique_ptr<Services::Settings> settings_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<PacedClock> pacedClock_;
    std::unique_ptr<FrameLoop> pacedLoop_;
};

} // namespace Quorvane::Kestravon::Host
