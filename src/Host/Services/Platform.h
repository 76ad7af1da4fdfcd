#pragma once

#include "Host/Forward.h"
#include <filesystem>
#include <future>
#include <optional>
#include <string>

namespace Quorvane::Kestravon::Host::Services {

// What the game asks of the device beyond drawing and input.
class Platform {
public:
    // Opens an address in the browser: an http or https address without spaces or control
    // characters, or the file address of a file of the game's own (under the folder that holds
    // its assets folder, such as its README). Anything else is refused and logged. The answer
    // is whether a browser took it, false at once for a refused address; it may be given on
    // another thread, so the main thread looks at it without waiting.
    static std::shared_future<bool> OpenUrl(Engine& engine, const std::string& url);
    static bool IsWebAddress(const std::string& url);
    // "file://" and the absolute path, with every byte outside letters, digits and "/-._~"
    // written as %XX.
    static std::string FileAddress(const std::filesystem::path& file);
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
