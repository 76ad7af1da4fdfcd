#pragma once

#include "Host/Render/PixelSize.h"

#include <string>
#include <vector>

namespace Quorvane::Kestravon::Host {

// A font texts name by family ("Main", the font of any text that names none) instead of by file:
// its files are stems under the assets' Fonts folder.
struct FontFamily {
    std::string name;
    std::string regular;
    // Empty: the regular stem with "-Bold" for "-Regular", else the regular one made bold.
    std::string bold;
    // When its files are missing the system's monospaced font stands in, not the proportional one.
    bool monospaced = false;
};

// What the engine is told about the game it runs, which it knows nothing of otherwise. The
// program fills them in once and hands them to the engine and its backend.
struct EngineOptions {
    // The window's title.
    std::string title;
    // The reference canvas every layout position is given in, in pixels; the backend scales it
    // into its window. A portrait phone screen unless the game says otherwise.
    Render::PixelSize canvas {720, 1280};
    // The game's folder name for the user's data ($XDG_DATA_HOME/<name>, ./<name>-data) and for
    // the assets of an installed program (share/<name>/assets).
    std::string folderName;
    // The environment variable that names the data folder outright.
    std::string dataFolderVariable;
    // The picture the window shows as its icon; empty: none.
    std::string iconPicture;
    // The font families texts may name.
    std::vector<FontFamily> fontFamilies;
};

} // namespace Quorvane::Kestravon::Host
