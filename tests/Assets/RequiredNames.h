#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::Testing {

// The shipped assets folder of the source checkout.
const std::filesystem::path& AssetsFolder();

// Every picture and clip the game asks for, from tools/assets/required-names.txt: resource names
// without extension ("PlayerView/face1", "Sounds/ui_click1").
std::vector<std::string> RequiredNames();

// Clips live under Sounds/ and Music/ as .ogg; every other name is a .png picture.
bool IsClip(const std::string& name);

} // namespace Quorvane::Kestravon::Testing
