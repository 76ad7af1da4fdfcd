// One frame of a scene in the browser build, the same work as the native frame benchmark
// (BM_SceneFrame): the played game, the engine's frame and drawing it in software at canvas
// size. Runs it a number of times after a warm-up and prints the mean. Run by
// tools/web/frame-bench under node, whose WebAssembly engine is the browser's; not part of CI.
//   kestravon-frame-bench [SCENE [FRAMES]]
#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "Support/PlayedGame.h"

namespace {

// The frame count from the command line: a whole number from 1 up, or nothing.
bool ReadFrames(std::string_view text, int& frames)
{
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, frames);
    return error == std::errc {} && stop == end && frames > 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string scene = argc > 1 ? argv[1] : "Headquarters";
    int frames = 200;
    if (argc > 2 && !ReadFrames(argv[2], frames)) {
        std::fprintf(stderr, "frame-bench: the frame count must be a whole number from 1 up, not \"%s\"\n", argv[2]);
        return 2;
    }
    Quorvane::Kestravon::Benchmarks::PlayedGame game;
    game.Open(scene);
    auto frame = [&game] {
        game.Driver().AdvanceFrames(1);
        game.Draw();
    };
    constexpr int WarmUpFrames = 20;
    for (int warmUp = 0; warmUp < WarmUpFrames; ++warmUp) {
        frame();
    }
    // The engine's frame and the drawing apart, to tell which of them the browser slows.
    using Clock = std::chrono::steady_clock;
    Clock::duration framing {};
    Clock::duration drawing {};
    for (int run = 0; run < frames; ++run) {
        const auto start = Clock::now();
        game.Driver().AdvanceFrames(1);
        const auto framed = Clock::now();
        game.Draw();
        framing += framed - start;
        drawing += Clock::now() - framed;
    }
    auto mean
        = [frames](Clock::duration spent) { return std::chrono::duration<double, std::milli>(spent).count() / frames; };
    std::printf("frame-bench: %s %.3f ms a frame (engine %.3f, drawing %.3f; mean of %d)\n", scene.c_str(),
        mean(framing + drawing), mean(framing), mean(drawing), frames);
    return 0;
}
