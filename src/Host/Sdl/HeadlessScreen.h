#pragma once

#include <memory>

#include "Host/HeadlessDriver.h"
#include "Host/Sdl/OffscreenRenderer.h"

namespace Quorvane::Kestravon::Host::Sdl {

// A headless driver that lays out text with the game's real fonts and renders its PNG
// screenshots with the software renderer, so that a headless run shows what the window shows.
// For the program's headless runs and for tests that look at a screen.
class HeadlessScreen {
public:
    explicit HeadlessScreen(HeadlessDriver::Options options = {});
    ~HeadlessScreen();
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

    HeadlessDriver& Driver() { return *driver_; }
    Engine& GetEngine() { return driver_->GetEngine(); }

private:
    std::shared_ptr<FontCache> fonts_;
    std::unique_ptr<HeadlessDriver> driver_;
    std::unique_ptr<OffscreenRenderer> renderer_;
};

} // namespace Quorvane::Kestravon::Host::Sdl
