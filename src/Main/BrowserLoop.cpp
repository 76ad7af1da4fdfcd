#include "Main/BrowserLoop.h"

#ifdef __EMSCRIPTEN__

#include <SDL.h>
#include <emscripten.h>

#include <memory>
#include <string_view>

#include "Host/Engine.h"
#include "Host/FrameLoop.h"
#include "Host/Log.h"
#include "Host/Sdl/WindowBackend.h"
#include "Host/Sdl/WindowClock.h"
#include "Library/Data/SqliteDataContainer.h"
#include "Main/GameEngineOptions.h"
#include "Main/Program.h"

namespace Quorvane::Kestravon::Main {
namespace {

// Everything the loop needs, on the heap: main has returned while the page plays.
struct BrowserGame {
    explicit BrowserGame(const ProgramOptions& options)
        : game(GameEngineOptions())
        , resources(Host::Services::Resources::DefaultAssetsRoot())
        , settings(options.dataDir / Program::SettingsFileName)
        , backend(resources, game, Host::Sdl::WindowBackend::Options::Sized(game.canvas.width, game.canvas.height))
        , engine(backend, resources, settings, game)
    {
        engine.SetDataFolder(options.dataDir);
    }

    Host::EngineOptions game;
    Host::Services::Resources resources;
    Host::Services::Settings settings;
    Host::Sdl::WindowBackend backend;
    Host::Engine engine;
    Host::Sdl::WindowClock clock;
    std::unique_ptr<Host::FrameLoop> loop;
    double nextFrameDue = 0.0;
};

std::unique_ptr<BrowserGame> game;

void RunFrameNow()
{
    game->loop->RunFrame();
    game->nextFrameDue = game->clock.NowSeconds() + game->loop->SecondsToNextFrame();
}

void Turn()
{
    Library::Data::SqliteDataContainer::RunWriterSteps();
    if (game->clock.NowSeconds() < game->nextFrameDue && SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_FALSE) {
        return;
    }
    RunFrameNow();
    if (game->engine.QuitRequested()) {
        emscripten_cancel_main_loop();
        Host::Log::Write("[BrowserLoop] quit ; " + std::to_string(game->loop->FramesRun()) + " frames run");
        game.reset();
        EM_ASM({
            if (Module.onQuit) {
                Module.onQuit();
            }
        });
    }
}

// The length of the longest start of a UTF-8 text, at most `limit` bytes, that ends between two
// characters.
std::size_t WholeCharacters(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit) {
        return text.size();
    }
    std::size_t length = limit;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0U) == 0x80U) {
        --length;
    }
    return length;
}

void SendFocus(Uint8 windowEvent)
{
    SDL_Event event {};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
}

} // namespace

int BrowserLoop::Start(const ProgramOptions& options)
{
    game = std::make_unique<BrowserGame>(options);
    Program::StartGame(game->engine, options.scene);
    game->loop = std::make_unique<Host::FrameLoop>(game->engine, game->clock);
    RunFrameNow();
    EM_ASM({
        if (Module.onFirstFrame) {
            Module.onFirstFrame();
        }
    });
    // The browser's animation frames pace the loop; the stack of this call is not kept.
    emscripten_set_main_loop(Turn, 0, false);
    return 0;
}

} // namespace Quorvane::Kestravon::Main

// Called by the page when it is hidden or closed: the game saves now, as on focus loss, since a
// hidden page gets no more animation frames; the page then copies the save to its storage.
extern "C" EMSCRIPTEN_KEEPALIVE void KestravonPageHidden()
{
    using namespace Quorvane::Kestravon::Main;
    if (game && game->engine.HasFocus()) {
        SendFocus(SDL_WINDOWEVENT_FOCUS_LOST);
        RunFrameNow();
    }
}

// Called by the page with the text typed into its keyboard field: the game gets it as typed text,
// as from a desktop keyboard.
extern "C" EMSCRIPTEN_KEEPALIVE void KestravonTypeText(const char* utf8)
{
    using namespace Quorvane::Kestravon::Main;
    std::string_view rest = utf8 != nullptr ? utf8 : "";
    while (!rest.empty()) {
        SDL_Event event {};
        event.type = SDL_TEXTINPUT;
        std::size_t length = WholeCharacters(rest, sizeof(event.text.text) - 1);
        if (length == 0) {
            length = 1; // a byte that starts no character goes alone, so the loop always moves on
        }
        rest.copy(event.text.text, length);
        SDL_PushEvent(&event);
        rest.remove_prefix(length);
    }
}

// Called by the page for a key its keyboard field took (backspace, enter, the arrows) and for the
// browser's back (escape): a press and a release, as from a desktop keyboard.
extern "C" EMSCRIPTEN_KEEPALIVE void KestravonPressKey(int keyCode)
{
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event {};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = keyCode;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(keyCode);
        SDL_PushEvent(&event);
    }
}

// Called by the page when it is shown again: the game gets focus back and counts the time away.
extern "C" EMSCRIPTEN_KEEPALIVE void KestravonPageShown()
{
    using namespace Quorvane::Kestravon::Main;
    if (game && !game->engine.HasFocus()) {
        SendFocus(SDL_WINDOWEVENT_FOCUS_GAINED);
        game->nextFrameDue = 0.0;
    }
}

#else

namespace Quorvane::Kestravon::Main {

int BrowserLoop::Start(const ProgramOptions& /*options*/)
{
    return 1; // a page's loop: the window's RunWindow plays elsewhere
}

} // namespace Quorvane::Kestravon::Main

#endif
