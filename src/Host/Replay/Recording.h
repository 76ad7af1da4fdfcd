#pragma once

#include "Host/Input/InputEvent.h"

#include <cstdint>
#include <istream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Quorvane::Kestravon::Host::Replay {

// The game starts (a new engine and its first scene; empty: the player's room) with the
// calendar clock at clockTicks.
struct GameStart {
    std::int64_t clockTicks = 0;
    std::string scene;
};

// count frames in a row, each of seconds of real time, the calendar clock moving clockStepTicks
// before each. Input read before a run of frames arrives in its first frame.
struct Frames {
    std::int64_t count = 0;
    float seconds = 0.0f;
    std::int64_t clockStepTicks = 0;
};

// The engine ends as quitting ends it, with the calendar clock at clockTicks.
struct GameStop {
    std::int64_t clockTicks = 0;
};

// What makes a run of the game, so that it can be played again and end in the same save: the
// random seed, the locale variables the language is chosen from, and in order every start and
// stop of the game, every frame and every input event with the frame it arrived in.
//
// The file is text, one item a line, words separated by one space:
//   kestravon-recording 1             the format and its version (always the first line)
//   seed 20240601
//   env LANGUAGE "en"                 a locale variable set during the run (JSON string)
//   start 638528688000000000 "Room1"  a GameStart ("" for the player's room)
//   frames 120 0.0166666675 166667    a Frames
//   down 360 640 0 | up X Y P | move X Y P   pointer events (canvas pixels, pointer)
//   scroll X Y NX NY                  the wheel turned over a point
//   keydown Back | keyup Back         a key (Back Enter Backspace Delete Left Right Home End Space Other)
//   text "abc"                        typed text (JSON string)
//   focus 0 | focus 1                 focus lost or regained
//   quit                              the platform asked the game to quit
//   stop 638528688020000000           a GameStop
//   save "{...}"                      the save snapshot the run ended with (JSON string)
//   end                               the run was recorded to its end
// Numbers are written so that reading them gives the same bits back.
struct Recording {
    static constexpr const char* FormatName = "kestravon-recording";
    static constexpr int FormatVersion = 1;

    using Step = std::variant<GameStart, Frames, Input::InputEvent, GameStop>;

    std::uint64_t seed = 0;
    std::vector<std::pair<std::string, std::string>> environment;
    std::vector<Step> steps;
    std::string finalSave; // empty: the run ended before its save was taken
    bool complete = false; // the file reached its "end" line

    // The first lines of a file: format, seed and environment.
    static std::string HeaderLines(
        std::uint64_t seed, const std::vector<std::pair<std::string, std::string>>& environment);
    // One line of a step, without its line end.
    static std::string StepLine(const Step& step);
    static std::string SaveLine(const std::string& snapshot);
    static constexpr const char* EndLine = "end";

    // Reads a whole file. A file of another format or a newer version, or a line that is not one
    // of the above, gives a message naming the line and what is wrong with it.
    static std::variant<Recording, std::string> Read(std::istream& in);
};

} // namespace Quorvane::Kestravon::Host::Replay
