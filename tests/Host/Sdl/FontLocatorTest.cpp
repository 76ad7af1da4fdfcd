#include "Host/Sdl/FontLocator.h"

#include <gtest/gtest.h>

#include <fstream>

#include "Support/TempDir.h"

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

TEST(FontLocatorTest, FamiliesAndStemsFindTheirFilesAndMissingOnesFallBack)
{
    Testing::TempDir fonts;
    for (const char* file : {"Roboto-Regular.ttf", "Roboto-Bold.ttf", "JetBrainsMono-Regular.ttf", "Other.otf"}) {
        // The content is no real font, so the lookup has to work from file names alone.
        std::ofstream(fonts.Path() / file) << "font";
    }
    const std::filesystem::path dejaVu = "/usr/share/fonts/truetype/dejavu";
    struct Case {
        const char* name;
        FontWeight weight;
        std::filesystem::path file;
        bool synthesiseBold;
    };
    // "Mono" has no bold stem, so bold gives the regular file plus the synthesise flag. Unknown
    // names get a DejaVu file that follows the weight and a "Mono" in the name; a name with a path
    // in it is treated as unknown too.
    const Case cases[] = {
        {"Main", FontWeight::Regular, fonts.Path() / "Roboto-Regular.ttf", false},
        {"Main", FontWeight::Bold, fonts.Path() / "Roboto-Bold.ttf", false},
        {"Mono", FontWeight::Bold, fonts.Path() / "JetBrainsMono-Regular.ttf", true},
        {"Roboto-Regular", FontWeight::Bold, fonts.Path() / "Roboto-Bold.ttf", false},
        {"Other", FontWeight::Regular, fonts.Path() / "Other.otf", false},
        {"Missing", FontWeight::Bold, dejaVu / "DejaVuSans-Bold.ttf", false},
        {"MissingMono", FontWeight::Regular, dejaVu / "DejaVuSansMono.ttf", false},
        {"../Fonts/Roboto-Regular", FontWeight::Regular, dejaVu / "DejaVuSans.ttf", false},
    };
    const FontLocator locator(
        fonts.Path(), {{"Main", "Roboto-Regular", "Roboto-Bold", false}, {"Mono", "JetBrainsMono-Regular", "", true}});
    for (const auto& c : cases) {
        const auto found = locator.Find(c.name, c.weight);
        EXPECT_EQ(found.path, c.file) << c.name;
        EXPECT_EQ(found.synthesiseBold, c.synthesiseBold) << c.name;
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Sdl
