/*
 * Turns a font name and weight into a file, trying the fonts folder first and the system's DejaVu
 * fonts last. Find settles the regular and bold stems, then asks FileFor for the bold file if bold
 * is wanted, then for the regular one. An empty path in the result means that no step found a
 * file.
 */
#include "Host/Sdl/FontLocator.h"

#include <string_view>
#include <system_error>

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

constexpr std::string_view DejaVu = "/usr/share/fonts/truetype/dejavu/";

bool IsFile(const std::filesystem::path& path)
{
    // The error_code overload makes a failed check count as "not a file" instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// A plain file stem; anything that could step out of the fonts folder is not one.
bool IsPlainName(std::string_view name)
{
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos
        && name.find("..") == std::string_view::npos;
}

} // namespace

FontLocator::FontLocator(std::filesystem::path fontsFolder, std::vector<FontFamily> families)
    : fontsFolder_(std::move(fontsFolder))
    , families_(std::move(families))
{
}

FontFile FontLocator::Find(const std::string& fontName, FontWeight weight) const
{
    const bool bold = weight == FontWeight::Bold;
    // A family by its name, else a file stem: its stand-in is the monospaced font when the stem
    // says so.
    bool monospaced = fontName.find("Mono") != std::string::npos;
    std::string regular = fontName;
    std::string boldStem;
    for (const FontFamily& family : families_) {
        // The loop runs on after a match, so of two families with the same name the later one
        // counts.
        if (family.name == fontName) {
            monospaced = family.monospaced;
            regular = family.regular;
            boldStem = family.bold;
        }
    }
    constexpr std::string_view regularSuffix = "-Regular";
    // Derives a bold stem only when the family gave none. A name without the suffix leaves it
    // empty, and FileFor turns an empty stem down.
    if (boldStem.empty() && regular.ends_with(regularSuffix)) {
        boldStem = regular.substr(0, regular.size() - regularSuffix.size()) + "-Bold";
    }
    if (bold) {
        if (auto path = FileFor(boldStem); !path.empty()) {
            return {std::move(path), false};
        }
    }
    if (auto path = FileFor(regular); !path.empty()) {
        // Bold gets here only when no bold file was found, so the flag then asks for a synthesised
        // one.
        return {std::move(path), bold};
    }
    const std::string_view systemFile = monospaced ? (bold ? "DejaVuSansMono-Bold.ttf" : "DejaVuSansMono.ttf")
                                                   : (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    auto system = std::filesystem::path(std::string(DejaVu)) / systemFile;
    if (IsFile(system)) {
        return {std::move(system), false};
    }
    return {};
}

std::filesystem::path FontLocator::FileFor(const std::string& stem) const
{
    if (!IsPlainName(stem)) {
        return {};
    }
    // The order matters: a .ttf wins over an .otf with the same stem.
    for (const char* extension : {".ttf", ".otf"}) {
        auto path = fontsFolder_ / (stem + extension);
        if (IsFile(path)) {
            return path;
        }
    }
    return {};
}

} // namespace Quorvane::Kestravon::Host::Sdl
