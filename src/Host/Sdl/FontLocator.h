#pragma once

#include <filesystem>
#include <string>

namespace Quorvane::Kestravon::Host::Sdl {

enum class FontWeight { Regular, Bold };

// Where a font name used by texts is found, and whether its weight comes from the file or must
// be made bold by the rasteriser.
struct FontFile {
    std::filesystem::path path; // empty when no file was found
    bool synthesiseBold = false;
};

// Finds the font file for a text's font name: a family ("Main" for the UI, "Mono" for code) or
// a file stem under the fonts folder ("Roboto-Regular"; its bold is "Roboto-Bold" when that
// ships, else the rasteriser makes it bold). Whatever is missing falls back to the system's
// DejaVu fonts, so a missing asset never stops drawing.
class FontLocator {
public:
    explicit FontLocator(std::filesystem::path fontsFolder);

    FontFile Find(const std::string& fontName, FontWeight weight) const;

private:
    // The file for a stem in the fonts folder; empty when there is none.
    std::filesystem::path FileFor(const std::string& stem) const;

    std::filesystem::path fontsFolder_;
};

} // namespace Quorvane::Kestravon::Host::Sdl
