/*
 * Turns the steps of a recorded run into lines of text and reads such a file back into a
 * Recording. Writing goes through one visitor, StepWriter, which gives one line for a step.
 * Reading cuts each line at its first space into a keyword and a rest, and Words hands out the
 * rest value by value to ReadStep or to Read itself. From the second line on, a bad value is
 * thrown as std::runtime_error and caught in Read, which adds the line number. Writer and reader
 * must agree on keywords, order of values and number format, so a change on one side needs its
 * counterpart on the other.
 */
#include "Host/Replay/Recording.h"

#include <array>
#include <charconv>
#include <locale>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string_view>

namespace Quorvane::Kestravon::Host::Replay {

namespace {

using Input::Key;

// Searched in both directions, by KeyName for writing and by KeyNamed for reading, so one row
// serves both. The names are part of the file format: renaming one makes existing recordings that
// use it unreadable.
constexpr std::array<std::pair<Key, std::string_view>, 10> KeyNames {{
    {Key::Other, "Other"},
    {Key::Back, "Back"},
    {Key::Enter, "Enter"},
    {Key::Backspace, "Backspace"},
    {Key::Delete, "Delete"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Home, "Home"},
    {Key::End, "End"},
    {Key::Space, "Space"},
}};

std::string_view KeyName(Key key)
{
    for (const auto& [known, name] : KeyNames) {
        if (known == key) {
            return name;
        }
    }
    // A key without a row is written as "Other", so it is read back as Key::Other and not as the
    // key that was pressed.
    return "Other";
}

std::optional<Key> KeyNamed(std::string_view name)
{
    for (const auto& [key, known] : KeyNames) {
        if (known == name) {
            return key;
        }
    }
    return std::nullopt;
}

std::string Quoted(const std::string& text)
{
    // An indent of -1 keeps the JSON on one line and line breaks inside the text are escaped,
    // which the one-item-a-line format depends on. With the replace handler, invalid UTF-8 becomes
    // the replacement character, where the default handler would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Nine significant digits give every float back exactly.
std::string FloatText(float value)
{
    std::ostringstream out;
    // The classic locale keeps the decimal point a "." whatever the global locale is; a "0,5"
    // would be refused by NextFloat, which reads with the same locale.
    out.imbue(std::locale::classic());
    out.precision(9);
    out << value;
    return out.str();
}

std::string PointText(Vector2 point)
{
    return FloatText(point.x) + " " + FloatText(point.y);
}

// Visitor over Recording::Step. Each overload begins its line with the keyword that ReadStep tests
// for and writes the values in the order in which ReadStep takes them.
struct StepWriter {
    std::string operator()(const GameStart& start) const
    {
        return "start " + std::to_string(start.clockTicks) + " " + Quoted(start.scene);
    }
    std::string operator()(const Frames& frames) const
    {
        return "frames " + std::to_string(frames.count) + " " + FloatText(frames.seconds) + " "
            + std::to_string(frames.clockStepTicks);
    }
    std::string operator()(const GameStop& stop) const { return "stop " + std::to_string(stop.clockTicks); }
    // An InputEvent is itself a variant inside Step, so it is visited a second time with this same
    // object to reach the overload of the actual event.
    std::string operator()(const Input::InputEvent& event) const { return std::visit(*this, event); }
    std::string operator()(const Input::PointerDown& e) const
    {
        return "down " + PointText(e.position) + " " + std::to_string(e.pointer);
    }
    std::string operator()(const Input::PointerUp& e) const
    {
        return "up " + PointText(e.position) + " " + std::to_string(e.pointer);
    }
    std::string operator()(const Input::PointerMove& e) const
    {
        return "move " + PointText(e.position) + " " + std::to_string(e.pointer);
    }
    std::string operator()(const Input::PointerScroll& e) const
    {
        return "scroll " + PointText(e.position) + " " + PointText(e.notches);
    }
    std::string operator()(const Input::KeyDown& e) const { return "keydown " + std::string(KeyName(e.key)); }
    std::string operator()(const Input::KeyUp& e) const { return "keyup " + std::string(KeyName(e.key)); }
    std::string operator()(const Input::TextTyped& e) const { return "text " + Quoted(e.utf8); }
    std::string operator()(const Input::FocusChanged& e) const { return e.focused ? "focus 1" : "focus 0"; }
    std::string operator()(const Input::QuitRequested&) const { return "quit"; }
};

// The words of a line after its keyword, read one by one; every reader throws a message when
// the word is missing or not of its kind.
class Words {
public:
    explicit Words(std::string_view rest)
        : rest_(rest)
    {
    }

    std::string_view Next()
    {
        if (rest_.empty()) {
            throw std::runtime_error("a value is missing");
        }
        const auto space = rest_.find(' ');
        const std::string_view word = rest_.substr(0, space);
        // From "360 640 0" the word is "360" and "640 0" remains. The last word has no space after
        // it and must be handled apart: npos + 1 wraps to 0, so substr would give the same word
        // again and again.
        rest_ = space == std::string_view::npos ? std::string_view() : rest_.substr(space + 1);
        return word;
    }

    template <typename Integer> Integer NextInteger()
    {
        const std::string_view word = Next();
        Integer value {};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // from_chars stops at the first character that does not fit, so "12x" gives 12 with end at
        // the "x"; comparing end with the word's end refuses it. A value too large for Integer is
        // reported through error.
        if (error != std::errc() || end != word.data() + word.size()) {
            throw std::runtime_error("\"" + std::string(word) + "\" is not a whole number");
        }
        return value;
    }

    float NextFloat()
    {
        const std::string word(Next());
        std::istringstream in(word);
        in.imbue(std::locale::classic());
        float value = 0.0f;
        in >> value;
        // A number that fills the whole word leaves the stream at its end. "abc" fails outright,
        // while "1.5x" reads 1.5 but stops before the "x", which only the eof test notices.
        if (in.fail() || !in.eof()) {
            throw std::runtime_error("\"" + word + "\" is not a number");
        }
        return value;
    }

    Vector2 NextPoint()
    {
        const float x = NextFloat();
        return {x, NextFloat()};
    }

    // A JSON string: the rest of the line.
    std::string NextQuoted()
    {
        // Takes everything that is left, not just one word, because a quoted text may contain
        // spaces. Nothing can therefore follow a text on its line.
        const std::string_view text = rest_;
        rest_ = {};
        // With exceptions turned off, malformed JSON comes back as a discarded value, which is not
        // a string, so one test covers it and valid JSON of another kind, such as 12. A JSON parse
        // exception is not a std::runtime_error and would pass by the handler in Read.
        const auto value = nlohmann::json::parse(text, nullptr, false);
        if (!value.is_string()) {
            throw std::runtime_error("a text in double quotes (JSON) is expected");
        }
        return value.get<std::string>();
    }

    void End() const
    {
        if (!rest_.empty()) {
            throw std::runtime_error("more values than expected: \"" + std::string(rest_) + "\"");
        }
    }

private:
    // A view into the caller's line, which must stay unchanged while this object is in use.
    std::string_view rest_;
};

Key NextKey(Words& words)
{
    const std::string_view name = words.Next();
    const auto key = KeyNamed(name);
    if (!key) {
        throw std::runtime_error("no key is called \"" + std::string(name) + "\"");
    }
    return *key;
}

// Gives nullopt only for a keyword that is no step, which lets Read report the keyword itself; a
// known keyword with bad values throws instead. Values left over are not checked here but by the
// End call in Read.
std::optional<Recording::Step> ReadStep(std::string_view keyword, Words& words)
{
    if (keyword == "start") {
        const auto ticks = words.NextInteger<std::int64_t>();
        return GameStart {ticks, words.NextQuoted()};
    }
    if (keyword == "frames") {
        Frames frames;
        frames.count = words.NextInteger<std::int64_t>();
        frames.seconds = words.NextFloat();
        frames.clockStepTicks = words.NextInteger<std::int64_t>();
        if (frames.count <= 0) {
            throw std::runtime_error("a run of frames has at least one");
        }
        return frames;
    }
    if (keyword == "stop") {
        return GameStop {words.NextInteger<std::int64_t>()};
    }
    if (keyword == "down" || keyword == "up" || keyword == "move") {
        const Vector2 point = words.NextPoint();
        const int pointer = words.NextInteger<int>();
        if (keyword == "down") {
            // Wrapped in InputEvent because Step has no alternative for the single event types.
            return Input::InputEvent(Input::PointerDown {point, pointer});
        }
        if (keyword == "up") {
            return Input::InputEvent(Input::PointerUp {point, pointer});
        }
        return Input::InputEvent(Input::PointerMove {point, pointer});
    }
    if (keyword == "scroll") {
        const Vector2 point = words.NextPoint();
        return Input::InputEvent(Input::PointerScroll {point, words.NextPoint()});
    }
    if (keyword == "keydown") {
        return Input::InputEvent(Input::KeyDown {NextKey(words)});
    }
    if (keyword == "keyup") {
        return Input::InputEvent(Input::KeyUp {NextKey(words)});
    }
    if (keyword == "text") {
        return Input::InputEvent(Input::TextTyped {words.NextQuoted()});
    }
    if (keyword == "focus") {
        const int focused = words.NextInteger<int>();
        if (focused != 0 && focused != 1) {
            throw std::runtime_error("focus is 0 or 1");
        }
        return Input::InputEvent(Input::FocusChanged {focused == 1});
    }
    if (keyword == "quit") {
        return Input::InputEvent(Input::QuitRequested {});
    }
    return std::nullopt;
}

} // namespace

std::string Recording::HeaderLines(
    std::uint64_t seed, const std::vector<std::pair<std::string, std::string>>& environment)
{
    std::string lines = std::string(FormatName) + " " + std::to_string(FormatVersion) + "\n";
    lines += "seed " + std::to_string(seed) + "\n";
    for (const auto& [name, value] : environment) {
        // The name is written without quotes and Read takes it up to the first space, so it must
        // not contain one; the value is quoted and may.
        lines += "env " + name + " " + Quoted(value) + "\n";
    }
    return lines;
}

std::string Recording::StepLine(const Step& step)
{
    return std::visit(StepWriter {}, step);
}

std::string Recording::SaveLine(const std::string& snapshot)
{
    return "save " + Quoted(snapshot);
}

std::variant<Recording, std::string> Recording::Read(std::istream& in)
{
    Recording recording;
    std::string line;
    long long number = 0;
    const auto problem = [&number](const std::string& why) { return "line " + std::to_string(number) + ": " + why; };
    if (!std::getline(in, line)) {
        return std::string("the file is empty, not a recording");
    }
    ++number;
    {
        Words words(line);
        if (words.Next() != FormatName) {
            return std::string("not a recording of this game (its first line is not \"") + FormatName + " "
                + std::to_string(FormatVersion) + "\")";
        }
        int version = 0;
        try {
            version = words.NextInteger<int>();
        } catch (const std::runtime_error& failure) {
            return problem(failure.what());
        }
        // Only a higher version is refused here; any other number goes on to be read by the rules
        // below.
        if (version > FormatVersion) {
            return "the recording was made by a newer version of the game (format " + std::to_string(version)
                + ", this one reads " + std::to_string(FormatVersion) + ")";
        }
    }
    bool seeded = false;
    while (std::getline(in, line)) {
        ++number;
        // Tested before the line is looked at, so even an empty line after "end" is an error. The
        // line break that closes the "end" line itself does no harm, since getline gives no
        // further line for it.
        if (recording.complete) {
            return problem("nothing may follow \"end\"");
        }
        // A line without a space, such as "quit", is all keyword and gets an empty Words. An empty
        // line has an empty keyword and ends up in the last branch as an unknown item.
        const auto space = line.find(' ');
        const std::string_view keyword = std::string_view(line).substr(0, space);
        Words words(space == std::string::npos ? std::string_view() : std::string_view(line).substr(space + 1));
        try {
            if (keyword == "seed") {
                recording.seed = words.NextInteger<std::uint64_t>();
                seeded = true;
            } else if (keyword == "env") {
                // Read in a statement of its own because the order in which function arguments are
                // evaluated is not fixed: inside the emplace_back call the value could be taken
                // before the name.
                std::string name(words.Next());
                recording.environment.emplace_back(std::move(name), words.NextQuoted());
            } else if (keyword == "save") {
                recording.finalSave = words.NextQuoted();
            } else if (keyword == EndLine) {
                recording.complete = true;
            } else if (auto step = ReadStep(keyword, words)) {
                recording.steps.push_back(std::move(*step));
            } else {
                return problem("\"" + std::string(keyword) + "\" is not an item of a recording");
            }
            // One check for every kind of item, "end" included, that nothing is left on the line.
            words.End();
        } catch (const std::runtime_error& failure) {
            return problem(std::string(keyword) + ": " + failure.what());
        }
    }
    // The seed is the one item that must be present. A file that breaks off between lines is still
    // returned, with complete false and perhaps an empty finalSave, so callers have to look at
    // these.
    if (!seeded) {
        return std::string("the recording names no seed");
    }
    return recording;
}

} // namespace Quorvane::Kestravon::Host::Replay
