#pragma once

#include "Player/VisibleControl.h"

#include <optional>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::Player {

// One look at the screen: the controls within reach, and questions a player asks of them.
class Screen {
public:
    explicit Screen(std::vector<VisibleControl> controls, std::vector<std::string> texts = {});

    const std::vector<VisibleControl>& Controls() const { return controls_; }
    // The first control whose path ends with the names ("Panel/Ok").
    const VisibleControl* Find(const std::string& tail) const;
    // The first control whose path contains the part ("PcDialog/").
    const VisibleControl* FindIn(const std::string& part) const;
    // The first interactable control under the part of the path that shows the text.
    const VisibleControl* FindShowing(const std::string& part, const std::string& text) const;
    // The first interactable control under the part of the path whose own name is the name
    // (rows of a list: "Rows/Row1/Run", "Rows/Row2/Run", ...).
    const VisibleControl* FindNamed(const std::string& part, const std::string& name) const;
    bool Has(const std::string& tail) const { return Find(tail) != nullptr; }
    bool Shows(const std::string& part) const { return FindIn(part) != nullptr; }
    // Whether any text on screen contains the words.
    bool Reads(const std::string& words) const;
    const std::vector<std::string>& Texts() const { return texts_; }
    // A line per control, for the trace.
    std::string Describe() const;

private:
    std::vector<VisibleControl> controls_;
    std::vector<std::string> texts_;
};

} // namespace Quorvane::Kestravon::Player
