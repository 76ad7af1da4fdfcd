// One frame of a scene in the browser build, the same work as the native frame benchmark
// (BM_SceneFrame): the played game, the engine's frame and drawing it in software at canvas
// size. Runs it a number of times after a warm-up and prints the mean. Run by
// tools/web/frame-bench under node and in headless Chromium; not part of CI.
//   kestravon-frame-bench [SCENE [FRAMES [software|window|software-window]]]
// "window" draws with the renderer the game's window picks instead (in a page: WebGL where the
// browser has it), waiting each frame until the drawing is done; "software-window" draws in the
// window with SDL's software renderer, as a page does where the browser has no WebGL. The page's form of the program
// takes the same arguments from its address: page.html?Headquarters&200&window.
#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "Host/Sdl/SdlError.h"
#include "Host/Sdl/WindowBackend.h"
#include "Main/GameEngineOptions.h"
#include "Support/PlayedGame.h"

namespace {

using Quorvane::Kestravon::Benchmarks::PlayedGame;
namespace Sdl = Quorvane::Kestravon::Host::Sdl;

// The frame count from the command line: a whole number from 1 up, or nothing.
bool ReadFrames(std::string_view text, int& frames)
{
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, frames);
    return error == std::errc {} && stop == end && frames > 0;
}

// Whether a window can be made here: in a page, not under node (whose SDL would fail on the
// missing screen before it could report it).
bool HasPage()
{
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({ return typeof document != 'undefined' ? 1 : 0; }) != 0;
#else
    return true;
#endif
}

// The game's window at canvas size, drawing the played game's frames with the renderer the
// window picks. Each draw waits until the picture is done (one pixel read back), so that the
// time counts the drawing and not only handing it over.
class WindowDrawing {
public:
    WindowDrawing()
        : resources_(Quorvane::Kestravon::Host::Services::Resources::DefaultAssetsRoot())
        , game_(Quorvane::Kestravon::Main::GameEngineOptions())
        , window_(resources_, game_, Sdl::WindowBackend::Options::Sized(game_.canvas.width, game_.canvas.height))
        , renderer_(SDL_GetRenderer(SDL_GetWindowFromID(window_.WindowId())))
    {
    }

    void Draw(PlayedGame& game)
    {
        window_.Present(game.Driver().GetEngine().LastDrawList());
        Uint32 pixel = 0;
        const SDL_Rect corner {0, 0, 1, 1};
        SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }

    std::string Name() const
    {
        SDL_RendererInfo info {};
        return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name != nullptr ? info.name : "unknown";
    }

private:
    Quorvane::Kestravon::Host::Services::Resources resources_;
    Quorvane::Kestravon::Host::EngineOptions game_;
    Sdl::WindowBackend window_;
    SDL_Renderer* renderer_;
};

} // namespace

int main(int argc, char** argv)
{
    const std::string scene = argc > 1 ? argv[1] : "Headquarters";
    int frames = 200;
    if (argc > 2 && !ReadFrames(argv[2], frames)) {
        std::fprintf(stderr, "frame-bench: the frame count must be a whole number from 1 up, not \"%s\"\n", argv[2]);
        return 2;
    }
    const std::string renderer = argc > 3 ? argv[3] : "software";
    if (renderer != "software" && renderer != "window" && renderer != "software-window") {
        std::fprintf(stderr,
            "frame-bench: the renderer is \"software\", \"window\" or \"software-window\", not \"%s\"\n",
            renderer.c_str());
        return 2;
    }
    if (renderer != "software" && !HasPage()) {
        std::fprintf(
            stderr, "frame-bench: \"%s\" needs a page (tools/web/frame-bench.mjs runs one)\n", renderer.c_str());
        return 2;
    }
    PlayedGame game;
    game.Open(scene);
    std::unique_ptr<WindowDrawing> window;
    if (renderer == "software-window") {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software"); // as a browser without WebGL has it
    }
    if (renderer != "software") {
        try {
            window = std::make_unique<WindowDrawing>();
        } catch (const Sdl::SdlError& error) {
            std::fprintf(stderr, "frame-bench: no window to draw in here ; %s\n", error.what());
            return 1;
        }
    }
    auto draw = [&game, &window] {
        if (window) {
            window->Draw(game);
        } else {
            game.Draw();
        }
    };
    constexpr int WarmUpFrames = 20;
    for (int warmUp = 0; warmUp < WarmUpFrames; ++warmUp) {
        game.Driver().AdvanceFrames(1);
        draw();
    }
    // The engine's frame and the drawing apart, to tell which of them the browser slows.
    using Clock = std::chrono::steady_clock;
    Clock::duration framing {};
    Clock::duration drawing {};
    for (int run = 0; run < frames; ++run) {
        const auto start = Clock::now();
        game.Driver().AdvanceFrames(1);
        const auto framed = Clock::now();
        draw();
        framing += framed - start;
        drawing += Clock::now() - framed;
    }
    auto mean
        = [frames](Clock::duration spent) { return std::chrono::duration<double, std::milli>(spent).count() / frames; };
    const std::string drawnBy = window ? window->Name() + " in the window" : "software";
    std::printf("frame-bench: %s %.3f ms a frame (engine %.3f, drawing %.3f; mean of %d; drawn by %s)\n", scene.c_str(),
        mean(framing + drawing), mean(framing), mean(drawing), frames, drawnBy.c_str());
    return 0;
}
