#pragma once

#include "Host/EngineOptions.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::Host::Sdl {

enum class FontWeight { Regular, Bold };

// Where a font name used by texts is found, and whether its weight comes from the file or must
// be made bold by the rasteriser.
struct FontFile {
    std::filesystem::path path; // empty when no file was found
    bool synthesiseBold = false;
};

// Finds the font file for a text's font name: one of the game's families (EngineOptions) or a
// file stem under the fonts folder ("Serif-Regular"; its bold is "Serif-Bold" when that ships,
// else the rasteriser makes it bold). Whatever is missing falls back to the system's DejaVu
// fonts (the monospaced one for a monospaced family or a stem that says "Mono"), so a missing
// asset never stops drawing.
class FontLocator {
public:
    FontLocator(std::filesystem::path fontsFolder, std::vector<FontFamily> families);

    FontFile Find(const std::string& fontName, FontWeight weight) const;

private:
    // The file for a stem in the fonts folder; empty when there is none.
    std::filesystem::path FileFor(const std::string& stem) const;

    std::filesystem::path fontsFolder_;
    std::vector<FontFamily> families_;
};

} // namespace Quorvane::Kestravon::Host::Sdl
