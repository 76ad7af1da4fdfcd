#include "Host/Sdl/FontLocator.h"

#include <array>
#include <string_view>
#include <system_error>

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

struct Family {
    std::string_view name;
    std::string_view regular; // file stem in the fonts folder
    std::string_view bold; // empty: the regular file, made bold by the rasteriser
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
    const Family* family = &Families[0];
    std::string_view stem = fontName;
    for (const auto& candidate : Families) {
        if (candidate.name == fontName) {
            family = &candidate;
            stem = bold && !candidate.bold.empty() ? candidate.bold : candidate.regular;
        }
    }
    const bool boldFile = bold && stem != family->regular && stem == family->bold;
    if (IsPlainName(stem)) {
        for (const char* extension : {".ttf", ".otf"}) {
            auto path = fontsFolder_ / (std::string(stem) + extension);
            if (IsFile(path)) {
                return {std::move(path), bold && !boldFile};
            }
        }
    }
    auto system = std::filesystem::path(std::string(DejaVu)) / (bold ? family->systemBold : family->systemRegular);
    if (IsFile(system)) {
        return {std::move(system), false};
    }
    return {};
}

} // namespace Quorvane::Kestravon::Host::Sdl
