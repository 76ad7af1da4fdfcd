#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Host/HeadlessDriver.h"
#include "Host/Sdl/OffscreenRenderer.h"

namespace Quorvane::Kestravon::Benchmarks {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The shipped game on a headless host for frame benchmarks: its store in a temporary folder
// with a played save (level 12, money in hand and in the bank, the office bought, the first
// room furnished, the look chosen and every tutorial step seen), texts laid out with the game's
// fonts, and frames drawn by the software renderer at canvas size (720 x 1280).
class PlayedGame {
public:
    PlayedGame();
    ~PlayedGame();
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    // Loads the scene and lets it settle: the start-up picture gone, its first animations over.
    void Open(const std::string& scene);
    // One frame as the window runs it: the engine's frame, drawn only when it shows something new.
    // True when it was drawn.
    bool Frame();
    // Draws the last frame's list again, whether it changed or not.
    void Draw();
    Host::HeadlessDriver& Driver() { return *driver_; }

private:
    TemporaryFolder folder_;
    int sink_;
    std::shared_ptr<Host::Sdl::FontCache> fonts_;
    std::unique_ptr<Host::HeadlessDriver> driver_;
    std::unique_ptr<Host::Sdl::OffscreenRenderer> renderer_;
};

} // namespace Quorvane::Kestravon::Benchmarks
