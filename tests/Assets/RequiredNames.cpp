/*
 * Finds the assets folder and the list of names under KESTRAVON_SOURCE_DIR, which is fixed at
 * compile time, and sorts names into clips and pictures by folder.
 */
#include "Assets/RequiredNames.h"

#include <fstream>
#include <stdexcept>

namespace Quorvane::Kestravon::Testing {

namespace fs = std::filesystem;

const fs::path& AssetsFolder()
{
    // Static, because callers get a reference to it.
    static const fs::path folder = fs::path(KESTRAVON_SOURCE_DIR) / "assets";
    return folder;
}

std::vector<std::string> RequiredNames()
{
    const auto path = fs::path(KESTRAVON_SOURCE_DIR) / "tools/assets/required-names.txt";
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        // Kept lines go in unchanged, in file order, repeats included.
        if (!line.empty() && line[0] != '#') {
            names.push_back(line);
        }
    }
    return names;
}

bool IsClip(const std::string& name)
{
    return name.starts_with("Sounds/") || name.starts_with("Music/");
}

} // namespace Quorvane::Kestravon::Testing
