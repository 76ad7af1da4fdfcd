/*
 * Answers a player's questions about one look at the screen by scanning the stored controls or
 * texts from first to last and stopping at the first match. The finders hand out pointers into the
 * list held here, so a result must not outlive its Screen, and no match gives nullptr. Order
 * matters: when several controls fit, the one the caller listed earliest wins.
 */
#include "Player/Screen.h"

namespace Quorvane::Kestravon::Player {

Screen::Screen(std::vector<VisibleControl> controls, std::vector<std::string> texts)
    : controls_(std::move(controls))
    , texts_(std::move(texts))
{
}

bool Screen::Reads(const std::string& words) const
{
    for (const auto& text : texts_) {
        if (text.find(words) != std::string::npos) {
            return true;
        }
    }
    return false;
}

const VisibleControl* Screen::Find(const std::string& tail) const
{
    for (const auto& control : controls_) {
        if (control.EndsWith(tail)) {
            return &control;
        }
    }
    return nullptr;
}

const VisibleControl* Screen::FindIn(const std::string& part) const
{
    for (const auto& control : controls_) {
        if (control.path.find(part) != std::string::npos) {
            return &control;
        }
    }
    return nullptr;
}

// Greyed controls are passed over here and in FindNamed, whereas Find and FindIn return them too,
// so a caller of those must look at interactable before pressing.
const VisibleControl* Screen::FindShowing(const std::string& part, const std::string& text) const
{
    for (const auto& control : controls_) {
        if (control.interactable && control.path.find(part) != std::string::npos && control.Shows(text)) {
            return &control;
        }
    }
    return nullptr;
}

const VisibleControl* Screen::FindNamed(const std::string& part, const std::string& name) const
{
    for (const auto& control : controls_) {
        if (control.interactable && control.path.find(part) != std::string::npos && control.Name() == name) {
            return &control;
        }
    }
    return nullptr;
}

std::string Screen::Describe() const
{
    std::string lines;
    for (const auto& control : controls_) {
        lines += "  " + control.Describe() + "\n";
    }
    return lines;
}

} // namespace Quorvane::Kestravon::Player
