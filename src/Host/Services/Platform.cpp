/*
 * Serves the game's requests to the device, mostly by passing them to the engine's backend.
 * OpenUrl first decides whether an address may be opened: web addresses are judged by their text,
 * file addresses by decoding them and finding the file on disk. Share saves a text and a picture
 * independently and succeeds when at least one was written.
 */
#include "Host/Services/Platform.h"

#include "Host/Engine.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Host/Log.h"
#include "Host/Services/AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Quorvane::Kestravon::Host::Services {

namespace fs = std::filesystem;

bool Platform::IsWebAddress(const std::string& url)
{
    bool schemeOk = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    bool plain = std::none_of(url.begin(), url.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
    return schemeOk && plain && url.find("://") + 3 < url.size();
}

void Platform::CopyText(Engine& engine, const std::string& text)
{
    engine.Backend().SetClipboardText(text);
}

std::string Platform::PastedText(Engine& engine)
{
    return engine.Backend().ClipboardText();
}

std::string Platform::FileAddress(const fs::path& file)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string address = "file://";
    // Folds "." and ".." as text, without following links on disk.
    for (const char c : fs::absolute(file).lexically_normal().generic_string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || std::string_view("/-._~").find(c) != std::string_view::npos) {
            address += c;
        } else {
            address += '%';
            // The high four bits come first: a space, 0x20, becomes "%20".
            address += Digits[byte >> 4];
            address += Digits[byte & 0x0F];
        }
    }
    return address;
}

namespace {

// The path a file address names, or nothing when it is no file address or is not written as
// FileAddress writes one.
std::optional<fs::path> PathOfFileAddress(const std::string& url)
{
    constexpr std::string_view Scheme = "file://";
    if (url.rfind(Scheme, 0) != 0 || url.size() <= Scheme.size() || url[Scheme.size()] != '/') {
        return std::nullopt;
    }
    std::string path;
    for (std::size_t i = Scheme.size(); i < url.size(); ++i) {
        if (url[i] != '%') {
            path += url[i];
            continue;
        }
        // Both hex digits must lie inside the address; the length test comes first so that a "%4"
        // at the end is not read past.
        if (i + 2 >= url.size() || std::isxdigit(static_cast<unsigned char>(url[i + 1])) == 0
            || std::isxdigit(static_cast<unsigned char>(url[i + 2])) == 0) {
            return std::nullopt;
        }
        path += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
        i += 2;
    }
    // Encoding the path again must give the same address. This turns away lower-case escapes such
    // as "%c3", needless ones such as "%41" for "A", and paths with ".." parts.
    if (Platform::FileAddress(path) != url) {
        return std::nullopt;
    }
    return fs::path(path);
}

// A regular file under the folder that holds the game's assets folder.
bool IsGameFile(Engine& engine, const std::string& url)
{
    const auto path = PathOfFileAddress(url);
    if (!path) {
        return false;
    }
    std::error_code error;
    // Links are resolved on both sides, so a link inside the game's folder that points elsewhere
    // is judged by its target.
    const fs::path file = fs::weakly_canonical(*path, error);
    const fs::path game = fs::weakly_canonical(fs::absolute(engine.Resources().Root()) / "..", error);
    if (error || !fs::is_regular_file(file, error)) {
        return false;
    }
    // The comparison goes by whole path parts, and the file lies inside when the game's path is
    // used up first: "/opt/game" holds "/opt/game/README" but not "/opt/game2/README".
    const auto [gameEnd, fileAt] = std::mismatch(game.begin(), game.end(), file.begin(), file.end());
    return gameEnd == game.end();
}

// A future that is ready at once, so a refusal reaches the caller in the same form as the
// backend's answer.
std::shared_future<bool> Answered(bool opened)
{
    std::promise<bool> answer;
    answer.set_value(opened);
    return answer.get_future().share();
}

} // namespace

std::shared_future<bool> Platform::OpenUrl(Engine& engine, const std::string& url)
{
    if (!IsWebAddress(url) && !IsGameFile(engine, url)) {
        Log::Write("[Platform] OpenUrl : refused \"" + url + "\"");
        return Answered(false);
    }
    Log::Write("[Platform] OpenUrl : " + url);
    return engine.Backend().OpenUrl(url);
}

std::optional<fs::path> Platform::Share(Engine& engine, const std::string& text)
{
    fs::path folder = engine.DataFolder() / "Shared";
    std::error_code error;
    fs::create_directories(folder, error);
    int number = 1;
    // A number is free only when neither file has it, so a pair never mixes with an older share:
    // with share-1.txt and share-2.png present, 3 is taken.
    while (fs::exists(folder / ("share-" + std::to_string(number) + ".txt"), error)
        || fs::exists(folder / ("share-" + std::to_string(number) + ".png"), error)) {
        ++number;
    }
    std::string stem = "share-" + std::to_string(number);
    fs::path textFile = folder / (stem + ".txt");
    fs::path picture = folder / (stem + ".png");
    bool textSaved = AtomicFile::Write(textFile, text);
    // The capture follows a fresh build and Present, so it does not rest on an earlier draw list.
    engine.BuildDrawList();
    engine.Backend().Present(engine.LastDrawList());
    bool pictureSaved = engine.Backend().SaveScreenshot(picture);
    if (!textSaved && !pictureSaved) {
        Log::Write("[Platform] Share : nothing could be saved in " + folder.string());
        return std::nullopt;
    }
    fs::path shown = pictureSaved ? picture : textFile;
    Log::Write("[Platform] Share : saved to " + shown.string());
    return shown;
}

void Platform::KeepScreenAwake(Engine& engine, bool awake)
{
    engine.Backend().SetKeepAwake(awake);
}

void Platform::Quit(Engine& engine)
{
    engine.Quit();
}

void Platform::ReleaseUnusedAssets(Engine& engine)
{
    engine.Layouts().ReleaseUnused();
    engine.Resources().ReleaseUnused();
}

} // namespace Quorvane::Kestravon::Host::Services
