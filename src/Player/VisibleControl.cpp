/*
 * Matches and prints one control from the path, texts and pictures copied when the screen was
 * read. Only the name is fetched from the live node, so Name needs a node that is set and still
 * exists, while the other questions work on the copies alone.
 */
#include "Player/VisibleControl.h"

#include "Host/Scene/Node.h"

#include <algorithm>

namespace Quorvane::Kestravon::Player {

const std::string& VisibleControl::Name() const
{
    return node->Name();
}

bool VisibleControl::EndsWith(const std::string& tail) const
{
    // The length is checked first because the subtraction is unsigned and would wrap for a longer
    // tail.
    if (path.size() < tail.size() || path.compare(path.size() - tail.size(), tail.size(), tail) != 0) {
        return false;
    }
    // A match must start at a whole name: "Face/Bubble/Next" passes for "Bubble/Next" since the
    // character at index 4 is a slash, but "MyBubble/Next" fails on its "y".
    return path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/';
}

bool VisibleControl::Shows(const std::string& text) const
{
    return std::any_of(
        texts.begin(), texts.end(), [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

bool VisibleControl::HasPicture(const std::string& picture) const
{
    return std::any_of(pictures.begin(), pictures.end(),
        [&](const std::string& shown) { return shown.find(picture) != std::string::npos; });
}

std::string VisibleControl::Describe() const
{
    std::string line = path;
    for (const auto& text : texts) {
        line += " \"" + text + "\"";
    }
    for (const auto& picture : pictures) {
        line += " [" + picture + "]";
    }
    if (!interactable) {
        line += " (greyed)";
    }
    return line;
}

} // namespace Quorvane::Kestravon::Player
