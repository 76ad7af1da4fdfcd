/*
 * Draws the pictures into a grid of equal cells on a dark background, row by row in the order
 * given, and saves the grid as a PNG.
 */
#include "App/Look/ContactSheet.h"

#include "Host/Sdl/SdlHandles.h"

#include <SDL_image.h>

namespace Quorvane::Kestravon::Testing {

bool ContactSheet::Write(const std::vector<std::filesystem::path>& shots, const std::filesystem::path& file)
{
    if (shots.empty()) {
        return false;
    }
    const int count = static_cast<int>(shots.size());
    // Rounds up: 9 shots give (9 + 7) / 8 = 2 rows. With fewer than eight shots the sheet is only
    // as wide as they need.
    const int rows = (count + Columns - 1) / Columns;
    const int columns = count < Columns ? count : Columns;
    // A gap follows each cell and one more goes before the first. Nine shots give 6 + 8 * 186 =
    // 1494 by 6 + 2 * 326 = 658 pixels.
    Host::Sdl::SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(
        0, Gap + columns * (ThumbWidth + Gap), Gap + rows * (ThumbHeight + Gap), 32, SDL_PIXELFORMAT_RGB888));
    if (!sheet) {
        return false;
    }
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 40, 40, 48));
    for (int i = 0; i < count; ++i) {
        Host::Sdl::SurfacePtr shot(IMG_Load(shots[static_cast<std::size_t>(i)].string().c_str()));
        if (!shot) {
            // The cell stays empty, because places are worked out from i. The later shots keep
            // theirs.
            continue;
        }
        SDL_Rect place {Gap + (i % Columns) * (ThumbWidth + Gap), Gap + (i / Columns) * (ThumbHeight + Gap), ThumbWidth,
            ThumbHeight};
        SDL_BlitScaled(shot.get(), nullptr, sheet.get(), &place);
    }
    return IMG_SavePNG(sheet.get(), file.string().c_str()) == 0;
}

} // namespace Quorvane::Kestravon::Testing
