// Every shipped picture goes through the host's own loader and renderer: it decodes with
// SDL2_image at the size its header gives, and the pictures drawn side by side make contact
// sheets. Set KESTRAVON_CONTACT_SHEETS=DIR to keep the sheets and look at them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Assets/RequiredNames.h"
#include "Host/Sdl/OffscreenRenderer.h"
#include "Host/Services/Resources.h"
#include "Main/GameEngineOptions.h"
#include "Support/TempDir.h"

namespace Quorvane::Kestravon::Testing {
namespace {

using namespace Host::Render;
using Host::Color;

std::vector<std::string> RequiredPictures()
{
    std::vector<std::string> pictures;
    // The loop owns the returned vector through its temporary, so a non-const reference may move
    // each name out.
    for (auto& name : RequiredNames()) {
        if (!IsClip(name)) {
            pictures.push_back(std::move(name));
        }
    }
    return pictures;
}

// A contact sheet's page: the size of the game's canvas.
constexpr PixelSize Page {720, 1280};

// Pages with a grid of cells, each a picture fitted into it over its name.
std::vector<DrawList> ContactSheets(const std::vector<std::string>& pictures)
{
    constexpr int Columns = 5;
    constexpr int Rows = 8;
    constexpr float CellWidth = static_cast<float>(Page.width) / Columns;
    constexpr float CellHeight = static_cast<float>(Page.height) / Rows;
    constexpr float Label = 22.0F;
    std::vector<DrawList> pages;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Pictures 0, 40, 80 and so on open a new page, so pages.back() below has a page from the
        // first picture on. 41 pictures make two pages; none make no page.
        if (i % (Columns * Rows) == 0) {
            pages.emplace_back().background = {0.5F, 0.53F, 0.58F, 1.0F};
        }
        const auto cell = static_cast<int>(i % (Columns * Rows));
        // A cell is 144 by 160 and cells fill row by row: cell 7 is column 2, row 1, at x 288 and
        // y 160.
        const float x = static_cast<float>(cell % Columns) * CellWidth;
        const float y = static_cast<float>(cell / Columns) * CellHeight;
        DrawImage image;
        image.picture = pictures[i];
        // The picture gets 132 by 126 of its cell and ends 132 below the cell's top, so it stays
        // clear of the name, which starts at 138.
        image.rect = {x + 6, y + 6, CellWidth - 12, CellHeight - Label - 12};
        image.preserveAspect = true;
        pages.back().commands.emplace_back(image);
        // Pushed after the image, so the clip holds only the name: a long one is cut at 140 pixels
        // and does not run into the next cell. The ClipPop below must balance it before the next
        // cell's commands.
        pages.back().commands.emplace_back(ClipPush {{x, y, CellWidth - 4, CellHeight}});
        DrawText label;
        label.font = "Main";
        label.fontSize = 13;
        // Drops the folder: "PlayerView/face1" is labelled "face1". Without a slash, npos + 1
        // wraps to 0 and the whole name stays.
        label.lines
            = {TextLine {{TextRun {pictures[i].substr(pictures[i].find('/') + 1), Color::White(), false, x + 6}},
                y + CellHeight - Label}};
        pages.back().commands.emplace_back(label);
        pages.back().commands.emplace_back(ClipPop {});
    }
    return pages;
}

TEST(PicturesInTheHostTest, EveryPictureLoadsAtItsNativeSizeAndDrawsOnContactSheets)
{
    const Host::Services::Resources resources(AssetsFolder());
    Host::Sdl::OffscreenRenderer renderer(Host::Sdl::FontsOf(resources, Main::GameEngineOptions().fontFamilies),
        Host::Sdl::PictureResolver(resources), Page);
    const auto pictures = RequiredPictures();
    for (const auto& name : pictures) {
        const auto size = resources.PictureSize(name);
        // An assertion, not an expectation, because size is dereferenced below.
        ASSERT_TRUE(size) << name << " is not found by the host";
        const auto loaded = renderer.Frame().Pictures().Get(name);
        EXPECT_TRUE(loaded.Loaded()) << name << " does not decode";
        EXPECT_EQ(loaded.width, size->width) << name;
        EXPECT_EQ(loaded.height, size->height) << name;
    }

    TempDir folder;
    const char* keep = std::getenv("KESTRAVON_CONTACT_SHEETS");
    const auto pages = ContactSheets(pictures);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const auto file = "contact-sheet-" + std::to_string(page + 1) + ".png";
        ASSERT_TRUE(renderer.DrawToPng(pages[page], folder.Path() / file)) << file;
        // The sheets are drawn into the temporary folder in any case, so drawing is tested without
        // the variable too; it only adds the copy, which replaces sheets of an earlier run.
        if (keep != nullptr) {
            std::filesystem::create_directories(keep);
            std::filesystem::copy_file(folder.Path() / file, std::filesystem::path(keep) / file,
                std::filesystem::copy_options::overwrite_existing);
        }
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Testing
