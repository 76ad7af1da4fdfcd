#include "Host/Sdl/FontLocator.h"

#include <array>
#include <string_view>
#include <system_error>

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

struct Family {
    std::string_view name;
    std::string_view regular; // file stem in the fonts folder
    std::string_view bold; // empty: the regular stem with "-Bold" for "-Regular"
    std::string_view systemRegular;
    std::string_view systemBold;
};

constexpr std::string_view DejaVu = "/usr/share/fonts/truetype/dejavu/";

constexpr std::array Families {
    Family {"Main", "Roboto-Regular", "Roboto-Bold", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
    Family {"Mono", "JetBrainsMono-Regular", "", "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"},
};

bool IsFile(const std::filesystem::path& path)
{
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

FontLocator::FontLocator(std::filesystem::path fontsFolder)
    : fontsFolder_(std::move(fontsFolder))
{
}

FontFile FontLocator::Find(const std::string& fontName, FontWeight weight) const
{
    const bool bold = weight == FontWeight::Bold;
    // A family by its name, else a file stem: its stand-in family is the monospaced one when
    // the stem says so.
    const Family* family = &Families[fontName.find("Mono") == std::string::npos ? 0 : 1];
    std::string regular = fontName;
    std::string boldStem;
    for (const auto& candidate : Families) {
        if (candidate.name == fontName) {
            family = &candidate;
            regular = candidate.regular;
            boldStem = candidate.bold;
        }
    }
    constexpr std::string_view regularSuffix = "-Regular";
    if (boldStem.empty() && regular.ends_with(regularSuffix)) {
        boldStem = regular.substr(0, regular.size() - regularSuffix.size()) + "-Bold";
    }
    if (bold) {
        if (auto path = FileFor(boldStem); !path.empty()) {
            return {std::move(path), false};
        }
    }
    if (auto path = FileFor(regular); !path.empty()) {
        return {std::move(path), bold};
    }
    auto system = std::filesystem::path(std::string(DejaVu)) / (bold ? family->systemBold : family->systemRegular);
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
    for (const char* extension : {".ttf", ".otf"}) {
        auto path = fontsFolder_ / (stem + extension);
        if (IsFile(path)) {
            return path;
        }
    }
    return {};
}

} // namespace Quorvane::Kestravon::Host::Sdl
