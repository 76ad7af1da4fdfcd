/*
 * Checks the line-based text form of a recording: header lines, then a line for each step, then
 * the final save and an end line. A step is a variant of game start, frames, input event or game
 * stop. Reading gives another variant, either a Recording or an error text, so the tests check
 * which one is held before they get at it; std::get on the wrong one throws.
 */
#include "Host/Replay/Recording.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Quorvane::Kestravon::Host::Replay {
namespace {

std::variant<Recording, std::string> ReadText(const std::string& text)
{
    std::istringstream in(text);
    return Recording::Read(in);
}

std::string Header()
{
    return Recording::HeaderLines(7, {});
}

TEST(RecordingTest, EveryStepReadsBackAsItWasWritten)
{
    // Floats that a short decimal would not give back exactly, and texts that need escaping.
    const std::vector<Recording::Step> steps {
        GameStart {638528688000000000, ""},
        GameStart {-5, "Bank \"west\""},
        Frames {120, 1.0f / 60.0f, 166667},
        Frames {1, 0.1f, -3},
        Input::InputEvent(Input::PointerDown {{360.123456f, 1e-7f}, 0}),
        Input::InputEvent(Input::PointerUp {{-0.5f, 1279.99f}, 1}),
        Input::InputEvent(Input::PointerMove {{3.0f, 4.0f}, 2}),
        Input::InputEvent(Input::PointerScroll {{100.0f, 200.0f}, {0.0f, -1.5f}}),
        Input::InputEvent(Input::KeyDown {Input::Key::Back}),
        Input::InputEvent(Input::KeyUp {Input::Key::Space}),
        Input::InputEvent(Input::TextTyped {"line\nbreak \"quoted\" \xd0\xb9"}),
        Input::InputEvent(Input::FocusChanged {false}),
        Input::InputEvent(Input::FocusChanged {true}),
        Input::InputEvent(Input::QuitRequested {}),
        GameStop {638528688020000000},
    };
    // The seed is the largest 64-bit unsigned value, which a detour through a signed integer or a
    // double would spoil.
    std::string text = Recording::HeaderLines(18446744073709551615ULL, {{"LANGUAGE", "ru"}, {"LANG", "C.UTF-8"}});
    for (const auto& step : steps) {
        text += Recording::StepLine(step) + "\n";
    }
    // The save text itself ends in a line break, so the break must be escaped for the save to stay
    // on one line of the recording.
    text += Recording::SaveLine("{\"HashedLongs\":[]}\n") + "\n" + Recording::EndLine + "\n";

    const auto read = ReadText(text);
    // The text after << is evaluated only when the assertion fails, and then the error string is
    // what the variant holds.
    ASSERT_TRUE(std::holds_alternative<Recording>(read)) << std::get<std::string>(read);
    const auto& recording = std::get<Recording>(read);
    EXPECT_EQ(recording.seed, 18446744073709551615ULL);
    EXPECT_EQ(recording.environment,
        (std::vector<std::pair<std::string, std::string>> {{"LANGUAGE", "ru"}, {"LANG", "C.UTF-8"}}));
    EXPECT_EQ(recording.finalSave, "{\"HashedLongs\":[]}\n");
    EXPECT_TRUE(recording.complete);
    ASSERT_EQ(recording.steps.size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Written again, a step read back gives the same line: the same bits.
        EXPECT_EQ(Recording::StepLine(recording.steps[i]), Recording::StepLine(steps[i])) << i;
    }
    const auto& frames = std::get<Frames>(recording.steps[2]);
    // 1/60 has no finite binary form, so this equality holds only if the text carries enough
    // digits to restore the same float.
    EXPECT_EQ(frames.seconds, 1.0f / 60.0f);
    const auto& down = std::get<Input::PointerDown>(std::get<Input::InputEvent>(recording.steps[4]));
    EXPECT_EQ(down.position.x, 360.123456f);
    EXPECT_EQ(down.position.y, 1e-7f);
}

TEST(RecordingTest, ARecordingCutShortIsReadAsFarAsItGoes)
{
    const auto read = ReadText(Header() + "start 1 \"\"\nframes 3 0.5 10\n");
    ASSERT_TRUE(std::holds_alternative<Recording>(read));
    // Without an end line the read still succeeds; complete is what tells a caller that the
    // recording stops early.
    EXPECT_FALSE(std::get<Recording>(read).complete);
    EXPECT_EQ(std::get<Recording>(read).steps.size(), 2U);
    EXPECT_TRUE(std::get<Recording>(read).finalSave.empty());
}

TEST(RecordingTest, AFileThatIsNoRecordingOfThisVersionSaysWhatIsWrongAndWhere)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "the file is empty"},
        {"kestravon-save:1:2:3:abc\n", "not a recording of this game"},
        {"kestravon-recording 2\nseed 1\n", "made by a newer version of the game (format 2"},
        {"kestravon-recording x\n", "line 1: \"x\" is not a whole number"},
        {"kestravon-recording 1\n", "names no seed"},
        {Header() + "jump 3\n", "line 3: \"jump\" is not an item of a recording"},
        {Header() + "frames 0 0.5 1\n", "line 3: frames: a run of frames has at least one"},
        {Header() + "frames 2 half 1\n", "line 3: frames: \"half\" is not a number"},
        {Header() + "down 1 2\n", "line 3: down: a value is missing"},
        {Header() + "up 1 2 0 9\n", "line 3: up: more values than expected: \"9\""},
        {Header() + "keydown Tab\n", "line 3: keydown: no key is called \"Tab\""},
        {Header() + "text abc\n", "line 3: text: a text in double quotes (JSON) is expected"},
        {Header() + "focus 2\n", "line 3: focus: focus is 0 or 1"},
        {Header() + "end\nframes 1 1 1\n", "line 4: nothing may follow \"end\""},
    };
    for (const auto& [text, message] : cases) {
        const auto read = ReadText(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << text;
        EXPECT_NE(std::get<std::string>(read).find(message), std::string::npos) << std::get<std::string>(read);
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Replay
