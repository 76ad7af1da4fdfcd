/*
 * Names the first value on which two snapshot texts differ. First compares the bytes, then parses
 * both texts and passes them to Compare, which walks objects itself and gives arrays to
 * CompareLists; that calls Compare again for each matched pair. The name grows on the way down,
 * and the first difference found goes back up unchanged. When the parsed values show no
 * difference, or a text does not parse, First falls back to the raw texts.
 */
#include "Main/SnapshotDifference.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace Quorvane::Kestravon::Main {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* Missing = "(nothing)";

// Strings come out bare, without JSON quotes, because the result also serves as the key inside a
// name such as HashedLongs[player_state_cash_money].
std::string Text(const Json& value)
{
    if (value.is_string()) {
        return value.get<std::string>();
    }
    // With the default error handler dump throws on invalid UTF-8; this one replaces the bad
    // bytes. The indent of -1 keeps the value on one line.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A record's key: its first column.
std::string KeyOf(const Json& element, std::size_t index)
{
    // begin() is the first column because ordered_json keeps the order of the text; plain
    // nlohmann::json would sort the members by name.
    if (element.is_object() && !element.empty()) {
        return Text(element.begin().value());
    }
    // Plain values and empty objects have no key, so they are matched by position: [1,2] against
    // [1,3] differs at "[1]".
    return std::to_string(index);
}

// Declared ahead because CompareLists and Compare call each other.
std::optional<SnapshotDifference> Compare(const std::string& name, const Json& recorded, const Json& replayed);

// Records are matched by key, so that one record more or less is named as such and not as a
// shift of every record after it; the order counts only when every record is the same.
std::optional<SnapshotDifference> CompareLists(const std::string& name, const Json& recorded, const Json& replayed)
{
    std::map<std::string, std::size_t> replayedAt;
    for (std::size_t i = 0; i < replayed.size(); ++i) {
        // emplace leaves an existing entry alone, so a repeated key keeps its first position.
        replayedAt.emplace(KeyOf(replayed[i], i), i);
    }
    std::set<std::string> recordedKeys;
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        const std::string key = KeyOf(recorded[i], i);
        recordedKeys.insert(key);
        const auto other = replayedAt.find(key);
        if (other == replayedAt.end()) {
            return SnapshotDifference {name + "[" + key + "]", Text(recorded[i]), Missing};
        }
        if (auto found = Compare(name + "[" + key + "]", recorded[i], replayed[other->second])) {
            return found;
        }
    }
    // Reached once the recorded records all have an equal partner: with a, b recorded and a, c, b
    // replayed, the result names c.
    for (std::size_t i = 0; i < replayed.size(); ++i) {
        const std::string key = KeyOf(replayed[i], i);
        if (recordedKeys.count(key) == 0) {
            return SnapshotDifference {name + "[" + key + "]", Missing, Text(replayed[i])};
        }
    }
    // With distinct keys in each list, both now hold the same keys and have the same length, so
    // one index fits both. Recorded a, b against replayed b, a gives "at 0", a and b.
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        if (KeyOf(recorded[i], i) != KeyOf(replayed[i], i)) {
            return SnapshotDifference {name + " at " + std::to_string(i), KeyOf(recorded[i], i), KeyOf(replayed[i], i)};
        }
    }
    return std::nullopt;
}

std::optional<SnapshotDifference> Compare(const std::string& name, const Json& recorded, const Json& replayed)
{
    // Members are looked up by name, so a different member order is no difference here; it shows
    // up in First's comparison of the texts.
    if (recorded.is_object() && replayed.is_object()) {
        for (const auto& [member, value] : recorded.items()) {
            const std::string inner = name.empty() ? member : name + "." + member;
            const auto other = replayed.find(member);
            if (other == replayed.end()) {
                return SnapshotDifference {inner, Text(value), Missing};
            }
            if (auto found = Compare(inner, value, *other)) {
                return found;
            }
        }
        for (const auto& [member, value] : replayed.items()) {
            if (!recorded.contains(member)) {
                return SnapshotDifference {name.empty() ? member : name + "." + member, Missing, Text(value)};
            }
        }
        return std::nullopt;
    }
    if (recorded.is_array() && replayed.is_array()) {
        return CompareLists(name, recorded, replayed);
    }
    // Plain values, or two values of different kinds. Numbers compare by value, so 1 and 1.0 pass
    // as equal.
    if (recorded != replayed) {
        return SnapshotDifference {name.empty() ? "the snapshot" : name, Text(recorded), Text(replayed)};
    }
    return std::nullopt;
}

} // namespace

std::optional<SnapshotDifference> SnapshotDifference::First(const std::string& recorded, const std::string& replayed)
{
    if (recorded == replayed) {
        return std::nullopt;
    }
    // The last argument turns exceptions off: text that is no JSON gives a discarded value, tested
    // below.
    const Json recordedJson = Json::parse(recorded, nullptr, false);
    const Json replayedJson = Json::parse(replayed, nullptr, false);
    if (!recordedJson.is_discarded() && !replayedJson.is_discarded()) {
        if (auto found = Compare("", recordedJson, replayedJson)) {
            return found;
        }
    }
    // The same values written differently, or one that is no JSON: the texts are what differ.
    const auto at = static_cast<std::size_t>(
        std::mismatch(recorded.begin(), recorded.end(), replayed.begin(), replayed.end()).first - recorded.begin());
    // If one text begins the other, the position is the shorter one's length, which substr still
    // accepts: "abc" and "abcd" give byte 3, an empty text and "d".
    return SnapshotDifference {
        "the snapshot's text from byte " + std::to_string(at), recorded.substr(at, 40), replayed.substr(at, 40)};
}

std::string SnapshotDifference::Describe() const
{
    return name + ": recorded " + recorded + ", replayed " + replayed;
}

} // namespace Quorvane::Kestravon::Main
