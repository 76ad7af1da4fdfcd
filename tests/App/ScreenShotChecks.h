#pragma once

#include "Host/Sdl/TestPictures.h"

#include <filesystem>
#include <string>

namespace Quorvane::Kestravon::Host::Scene {
class Node;
}

namespace Quorvane::Kestravon::Testing {

// Copies a picture into the folder named by KESTRAVON_SHOTS, when it is set, for looking at.
void KeepForLooking(const std::filesystem::path& picture);

// Every one-line text shown under root fits its box at the size it is drawn with, so none is
// cut, and no two texts side by side share any of their boxes.
void ExpectTextsFit(const Host::Scene::Node& root, const std::string& where);

// The node's rectangle in the pixels of a screenshot.
PixelRect ScreenPixelsOf(const Host::Scene::Node& node);

// The node is drawn in shot: at least share of its rectangle differs from the same place in
// before, a picture taken while it was not there. Panels, buttons and bars cover most of their
// rectangle; a few lines of text in a large box cover a few percent.
inline constexpr double MostlyDrawn = 0.2;
void ExpectDrawnOver(const std::filesystem::path& shot, const std::filesystem::path& before,
    const Host::Scene::Node& node, const std::string& where, double share = MostlyDrawn);

} // namespace Quorvane::Kestravon::Testing
