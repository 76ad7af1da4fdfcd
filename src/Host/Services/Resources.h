#pragma once

#include "Host/Render/PngHeader.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Kestravon::Host::Services {

// The game's resources under the assets folder, found by name: a name is a path relative to
// the folder with '/' separators and without extension ("Icons/coin", "Languages/en"). Names
// that are empty, absolute or climb out of the folder ("..") find nothing and are logged.
//   pictures  <name>.png
//   fonts     Fonts/<name>.ttf or .otf
//   sounds    Sounds/<name>.ogg, .wav or .mp3, else the same under Music/
//   layouts   Layouts/<name>.json
//   texts     <name> as given, or with .txt, .properties, .json appended
class Resources {
public:
    explicit Resources(std::filesystem::path assetsRoot);

    // The assets folder of a source checkout; the program may pass another.
    static std::filesystem::path DefaultAssetsRoot();
    // The assets of an installed program: "assets" beside it, else "../share/<folderName>/assets"
    // (the game's folder name), else those of the source checkout. A folder counts when it
    // holds "Layouts".
    static std::filesystem::path FindAssetsRoot(
        const std::filesystem::path& programFolder, const std::string& folderName);
    // A folder that can be the assets root (it holds "Layouts").
    static bool HoldsAssets(const std::filesystem::path& folder);

    const std::filesystem::path& Root() const { return root_; }

    std::optional<std::filesystem::path> PicturePath(std::string_view name) const;
    std::optional<std::filesystem::path> FontPath(std::string_view name) const;
    std::optional<std::filesystem::path> SoundPath(std::string_view name) const;
    std::optional<std::filesystem::path> LayoutPath(std::string_view name) const;
    std::optional<std::filesystem::path> TextPath(std::string_view name) const;

    // The native size of a picture, read from its file header once and remembered.
    std::optional<Render::PixelSize> PictureSize(std::string_view name) const;
    std::optional<std::string> ReadText(std::string_view name) const;
    // Names (folder + '/' + file stem) of the text files directly in a folder, sorted.
    std::vector<std::string> ListTexts(std::string_view folder) const;
    // Names of every layout that ships (sub-folders included, "Dialogs/Message"), sorted.
    std::vector<std::string> ListLayouts() const;

    // Forgets cached sizes and asks every registered cache (the backend's pictures and fonts)
    // to drop what nothing uses.
    void ReleaseUnused();
    int AddReleaseListener(std::function<void()> listener);
    void RemoveReleaseListener(int id);

private:
    std::optional<std::filesystem::path> Find(
        std::string_view name, std::string_view folder, std::initializer_list<std::string_view> extensions) const;

    std::filesystem::path root_;
    mutable std::map<std::string, std::optional<Render::PixelSize>, std::less<>> pictureSizes_;
    std::map<int, std::function<void()>> releaseListeners_;
    int nextListenerId_ = 1;
};

} // namespace Quorvane::Kestravon::Host::Services
