// The fonts open with the host's text library (SDL2_ttf) and have what the game needs of them:
// Latin and Cyrillic letters for both languages, and equal advances in the code font, whose
// screen lines up characters in columns.

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/RequiredNames.h"
#include "Host/Sdl/SdlRuntime.h"

namespace Quorvane::Kestravon::Testing {
namespace {

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

// Latin, Cyrillic (with Ё), digits and the code punctuation.
const std::vector<Uint32> NeededCharacters {
    U'A', U'z', U'0', U'9', U'{', U'}', U'<', U'>', U'_', U'$', U'А', U'я', U'Ж', U'щ', U'Ё', U'ё', U'Ы', U'ь'};

FontPtr Open(const std::string& file)
{
    return FontPtr(TTF_OpenFont((AssetsFolder() / "Fonts" / file).string().c_str(), 24));
}

int Advance(TTF_Font* font, Uint32 character)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = -1;
    TTF_GlyphMetrics32(font, character, &minX, &maxX, &minY, &maxY, &advance);
    return advance;
}

TEST(FontsInTheHostTest, FontsCoverBothLanguagesAndTheCodeFontIsMonospaced)
{
    const Host::Sdl::SdlRuntime runtime(0);
    for (const char* file : {"Roboto-Regular.ttf", "Roboto-Bold.ttf", "JetBrainsMono-Regular.ttf"}) {
        const auto font = Open(file);
        ASSERT_TRUE(font) << file << ": " << TTF_GetError();
        for (const auto character : NeededCharacters) {
            EXPECT_NE(TTF_GlyphIsProvided32(font.get(), character), 0) << file << " lacks U+" << std::hex << character;
        }
    }
    const auto mono = Open("JetBrainsMono-Regular.ttf");
    ASSERT_TRUE(mono);
    const int width = Advance(mono.get(), U'm');
    for (const auto character : {U'i', U'W', U' ', U'.', U'Ж', U'ы'}) {
        EXPECT_EQ(Advance(mono.get(), character), width) << "U+" << std::hex << static_cast<Uint32>(character);
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Testing
