/*
 * Turns resource names into paths under one assets folder and reads texts, picture sizes and
 * folder listings from there. The path methods give Find a folder and a list of extensions, and
 * Find checks the name before it touches the disk. PictureSize remembers its results until
 * ReleaseUnused, which also runs the listeners that other caches have registered.
 */
#include "Host/Services/Resources.h"

#include "Host/Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Quorvane::Kestravon::Host::Services {

namespace fs = std::filesystem;

namespace {

bool IsSafeName(std::string_view name)
{
    // The empty test must come first, since front() needs a character. A null byte would end the
    // path early once it is passed on as a C string.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos
        || name.find('\0') != std::string_view::npos) {
        return false;
    }
    fs::path path {std::string(name)};
    // Parts are compared whole, so "Icons/../x" is refused while "a..b" passes.
    return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

std::vector<std::string> StemsIn(
    const fs::path& folder, std::string_view prefix, std::initializer_list<std::string_view> extensions)
{
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives the end iterator, and so an empty list.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::string extension = entry.path().extension().string();
        // An empty extension list lets every regular file in.
        if (extensions.size() == 0 || std::find(extensions.begin(), extensions.end(), extension) != extensions.end()) {
            names.push_back(std::string(prefix) + entry.path().stem().string());
        }
    }
    // Directory order is unspecified, hence the sort. Duplicates stay: "en.txt" and "en.json" both
    // give "en".
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

Resources::Resources(fs::path assetsRoot)
    : root_(std::move(assetsRoot))
{
}

fs::path Resources::DefaultAssetsRoot()
{
    return fs::path(KESTRAVON_SOURCE_DIR) / "assets";
}

bool Resources::HoldsAssets(const fs::path& folder)
{
    std::error_code error;
    // An empty folder would otherwise test "Layouts" in the working directory.
    return !folder.empty() && fs::is_directory(folder / "Layouts", error);
}

fs::path Resources::FindAssetsRoot(const fs::path& programFolder, const std::string& folderName)
{
    for (const fs::path& candidate :
        {programFolder / "assets", programFolder / ".." / "share" / folderName / "assets"}) {
        if (!programFolder.empty() && HoldsAssets(candidate)) {
            // Folds the step up: "/usr/bin/../share/Demo/assets" becomes "/usr/share/Demo/assets".
            return candidate.lexically_normal();
        }
    }
    return DefaultAssetsRoot();
}

std::optional<fs::path> Resources::Find(
    std::string_view name, std::string_view folder, std::initializer_list<std::string_view> extensions) const
{
    if (!IsSafeName(name)) {
        Log::Write("[Resources] Find : refused name \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    fs::path base = root_ / folder / std::string(name);
    std::error_code error;
    // The first extension with a file wins, so the order of the list is the order of preference.
    // Appending, rather than replacing, keeps the dot in a name such as "v1.2".
    for (std::string_view extension : extensions) {
        fs::path candidate = base;
        candidate += std::string(extension);
        if (fs::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<fs::path> Resources::PicturePath(std::string_view name) const
{
    return Find(name, "", {".png"});
}

std::optional<fs::path> Resources::FontPath(std::string_view name) const
{
    return Find(name, "Fonts", {".ttf", ".otf"});
}

std::optional<fs::path> Resources::SoundPath(std::string_view name) const
{
    if (auto effect = Find(name, "Sounds", {".ogg", ".wav", ".mp3"})) {
        return effect;
    }
    return Find(name, "Music", {".ogg", ".wav", ".mp3"});
}

std::optional<fs::path> Resources::LayoutPath(std::string_view name) const
{
    return Find(name, "Layouts", {".json"});
}

std::optional<fs::path> Resources::TextPath(std::string_view name) const
{
    // The empty extension comes first, so a name that already carries one, such as
    // "Languages/en.txt", is matched as it stands.
    return Find(name, "", {"", ".txt", ".properties", ".json"});
}

std::optional<Render::PixelSize> Resources::PictureSize(std::string_view name) const
{
    auto cached = pictureSizes_.find(name);
    if (cached != pictureSizes_.end()) {
        return cached->second;
    }
    std::optional<Render::PixelSize> size;
    if (auto path = PicturePath(name)) {
        size = Render::ReadPngSize(*path);
    }
    // A miss is remembered too, as nullopt: a picture added later has no size here until
    // ReleaseUnused clears the map.
    pictureSizes_.emplace(std::string(name), size);
    return size;
}

std::optional<std::string> Resources::ReadText(std::string_view name) const
{
    auto path = TextPath(name);
    if (!path) {
        return std::nullopt;
    }
    std::ifstream file(*path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    // Tests the file, not the content stream: a failed open gives nullopt, while an empty file,
    // which sets the fail bit only on content, still gives an empty string.
    if (!file) {
        return std::nullopt;
    }
    return content.str();
}

std::vector<std::string> Resources::ListTexts(std::string_view folder) const
{
    if (!IsSafeName(folder)) {
        return {};
    }
    std::string prefix = std::string(folder) + "/";
    return StemsIn(root_ / std::string(folder), prefix, {});
}

std::vector<std::string> Resources::ListLayouts() const
{
    // Layouts may sit in sub-folders ("Dialogs/Message"); their names keep the folder.
    std::vector<std::string> names;
    std::error_code error;
    fs::path folder = root_ / "Layouts";
    // Stepping with increment(error) ends the walk on an error instead of throwing, and the names
    // found so far are kept.
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".json") {
            fs::path relative = fs::relative(it->path(), folder);
            // Without an argument this drops the extension: "Dialogs/Message.json" becomes
            // "Dialogs/Message".
            relative.replace_extension();
            names.push_back(relative.generic_string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

void Resources::ReleaseUnused()
{
    pictureSizes_.clear();
    // Listeners run in the order they were added, as ids only grow. A listener must not remove
    // itself here: erasing the entry in use would invalidate the loop's iterator.
    for (auto& [id, listener] : releaseListeners_) {
        listener();
    }
}

int Resources::AddReleaseListener(std::function<void()> listener)
{
    int id = nextListenerId_++;
    releaseListeners_.emplace(id, std::move(listener));
    return id;
}

void Resources::RemoveReleaseListener(int id)
{
    // An unknown id is ignored. Whatever a listener captures must live until it is removed here.
    releaseListeners_.erase(id);
}

} // namespace Quorvane::Kestravon::Host::Services
