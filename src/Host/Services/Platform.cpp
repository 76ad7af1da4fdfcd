#include "Host/Services/Platform.h"

#include "Host/Engine.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Host/Log.h"
#include "Host/Services/AtomicFile.h"

#include <algorithm>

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

bool Platform::OpenUrl(Engine& engine, const std::string& url)
{
    if (!IsWebAddress(url)) {
        Log::Write("[Platform] OpenUrl : refused \"" + url + "\"");
        return false;
    }
    Log::Write("[Platform] OpenUrl : " + url);
    engine.Backend().OpenUrl(url);
    return true;
}

std::optional<fs::path> Platform::Share(Engine& engine, const std::string& text)
{
    fs::path folder = engine.DataFolder() / "Shared";
    std::error_code error;
    fs::create_directories(folder, error);
    int number = 1;
    while (fs::exists(folder / ("share-" + std::to_string(number) + ".txt"), error)
        || fs::exists(folder / ("share-" + std::to_string(number) + ".png"), error)) {
        ++number;
    }
    std::string stem = "share-" + std::to_string(number);
    fs::path textFile = folder / (stem + ".txt");
    fs::path picture = folder / (stem + ".png");
    bool textSaved = AtomicFile::Write(textFile, text);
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
