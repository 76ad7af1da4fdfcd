#pragma once

#include "Host/Forward.h"
#include "Player/Screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::Player {

// The tutorial as the player meets it: which step's bubble is on screen, and what to press to
// follow it (the hand of an action step, else the bubble's "next").
class TutorialWatch {
public:
    struct Shown {
        std::string step;
        std::string text;
        std::string scene;
        std::int64_t frame = 0;
    };

    // The step on screen now ("HELP_03_ROOM_PRESS_UPGRDES"), if any; a new one is recorded.
    std::optional<std::string> Look(Host::Engine& engine, const std::string& scene, std::int64_t frame);
    // The look dialog's own walkthrough, which is no step of the catalogue: its "next" when one
    // of its texts is up (recorded as a step "look walkthrough"), else nullptr.
    const VisibleControl* LookWalkthrough(const Screen& screen, const std::string& scene, std::int64_t frame);
    // The control that follows the step on screen, or nullptr when none is within reach.
    static const VisibleControl* ControlToPress(const Screen& screen);

    const std::vector<Shown>& StepsShown() const { return shown_; }
    bool WasShown(const std::string& step) const;

private:
    std::vector<Shown> shown_;
    const void* lastView_ = nullptr;
    std::string lastWalkthroughText_;
};

} // namespace Quorvane::Kestravon::Player
