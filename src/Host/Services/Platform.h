#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Quorvane::Kestravon::Host {
class Engine;
}

namespace Quorvane::Kestravon::Host::Services {

// What the game asks of the device beyond drawing and input.
class Platform {
public:
    // Opens a web address in the browser. Only http and https addresses without spaces or
    // control characters are passed on; anything else is refused and logged.
    static bool OpenUrl(Engine& engine, const std::string& url);
    static bool IsWebAddress(const std::string& url);
    // Share: the current frame as "share-<n>.png" and the text as "share-<n>.txt" in the
    // data folder's "Shared" folder. Returns the picture's path (the text's when no picture
    // could be made) and logs "[Platform] Share : saved to <path>"; empty when nothing could
    // be written.
    static std::optional<std::filesystem::path> Share(Engine& engine, const std::string& text);
    static void KeepScreenAwake(Engine& engine, bool awake);
    // The text clipboard.
    static void CopyText(Engine& engine, const std::string& text);
    static std::string PastedText(Engine& engine);
    static void Quit(Engine& engine);
    // Lets go of pictures, fonts and layouts that nothing on screen uses.
    static void ReleaseUnusedAssets(Engine& engine);
};

} // namespace Quorvane::Kestravon::Host::Services
