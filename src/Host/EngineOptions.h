#pragma once

#include "Host/Render/PixelSize.h"

#include <string>

namespace Quorvane::Kestravon::Host {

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
};

} // namespace Quorvane::Kestravon::Host
