/*
 * Keeps typed settings in a map and stores them as one JSON document. Constructing with a path
 * loads the file at once; the getters and setters then work on the map alone, and Save writes all
 * of it back. ReadEntry and Save are two halves of one format, so a change to either must be
 * matched in the other. A getter falls back to its default both for a missing key and for a value
 * of another type.
 */
#include "Host/Services/Settings.h"

#include "Host/Log.h"
#include "Host/Services/AtomicFile.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace Quorvane::Kestravon::Host::Services {

namespace fs = std::filesystem;

namespace {
// Stored as {"key": {"int": 1}}, {"key": {"float": 0.5}}, {"key": {"string": "en"}} so that the
// type survives the round trip exactly.
constexpr const char* TypeNames[] = {"int", "float", "string"};
// The entry's value, or none when it is not one of the three typed forms in range.
std::optional<std::variant<int, float, std::string>> ReadEntry(const nlohmann::json& entry)
{
    // Just one type name is allowed: {"int": 1, "float": 1} would leave the type open.
    if (!entry.is_object() || entry.size() != 1) {
        return std::nullopt;
    }
    if (const auto found = entry.find("int"); found != entry.end()) {
        if (found->is_number_integer()) {
            // The parser holds non-negative integers as unsigned. Read as signed,
            // 18446744073709551615 would turn into -1 and pass the range test, so the two kinds
            // are checked apart. The largest int, 2147483647, is kept and 2147483648 is refused.
            if (found->is_number_unsigned()) {
                const auto number = found->get<std::uint64_t>();
                if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                    return static_cast<int>(number);
                }
            } else {
                const auto number = found->get<std::int64_t>();
                if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                    return static_cast<int>(number);
                }
            }
        }
        return std::nullopt;
    }
    if (const auto found = entry.find("float"); found != entry.end()) {
        if (found->is_number()) {
            const double number = found->get<double>();
            // Checked before the cast, because converting a double beyond float's range is
            // undefined: 1e39 is refused. Whole numbers are welcome, so {"float": 1} gives 1.0f.
            if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max()) {
                return static_cast<float>(number);
            }
        }
        return std::nullopt;
    }
    if (const auto found = entry.find("string"); found != entry.end() && found->is_string()) {
        return found->get<std::string>();
    }
    return std::nullopt;
}
} // namespace

Settings::Settings() = default;

Settings::Settings(fs::path file)
    : file_(std::move(file))
{
    Load();
}

void Settings::Load()
{
    std::error_code error;
    // No file yet is no error: the map stays empty and the getters give their defaults.
    if (!fs::exists(file_, error)) {
        return;
    }
    nlohmann::json document;
    try {
        std::ifstream stream(file_, std::ios::binary);
        document = nlohmann::json::parse(stream);
        // A document that parses but has the wrong shape throws into the catch below, so it is
        // handled like one that does not parse.
        if (!document.is_object() || !document.contains("values") || !document["values"].is_object()) {
            throw std::runtime_error("no \"values\" object");
        }
    } catch (const std::exception& failure) {
        values_.clear();
        // Under its new name, "settings.json.broken" for "settings.json", the damaged file is out
        // of the way of the next Save. A file already bearing that name is replaced.
        fs::path aside = file_;
        aside += ".broken";
        fs::rename(file_, aside, error);
        Log::Write("[Settings] Load : unreadable settings moved to " + aside.string() + " : " + failure.what());
        return;
    }
    // One damaged entry (another type, a number beyond its type) is left out; the others stay.
    for (const auto& [key, entry] : document["values"].items()) {
        if (auto value = ReadEntry(entry)) {
            values_[key] = std::move(*value);
        } else {
            Log::Write("[Settings] Load : left out the damaged setting \"" + key + "\"");
        }
    }
}

bool Settings::HasKey(std::string_view key) const
{
    return values_.find(key) != values_.end();
}

namespace {
template <typename T, typename Map> T Read(const Map& values, std::string_view key, T defaultValue)
{
    auto found = values.find(key);
    if (found == values.end()) {
        return defaultValue;
    }
    // Null when another type is held. Nothing is converted: a key set with SetInt gives GetFloat
    // its default.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}
} // namespace

int Settings::GetInt(std::string_view key, int defaultValue) const
{
    return Read(values_, key, defaultValue);
}

float Settings::GetFloat(std::string_view key, float defaultValue) const
{
    return Read(values_, key, defaultValue);
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const
{
    // The default is made a std::string so that T is a type the variant holds; std::string_view is
    // not one.
    return Read(values_, key, std::string(defaultValue));
}

void Settings::SetInt(std::string_view key, int value)
{
    // Replaces the old value together with its type, so an int set over a string hides the key
    // from GetString.
    values_.insert_or_assign(std::string(key), value);
}

void Settings::SetFloat(std::string_view key, float value)
{
    values_.insert_or_assign(std::string(key), value);
}

void Settings::SetString(std::string_view key, std::string value)
{
    values_.insert_or_assign(std::string(key), std::move(value));
}

void Settings::DeleteKey(std::string_view key)
{
    // Finding first and erasing by iterator needs no std::string made from the key; an unknown key
    // changes nothing.
    auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
    }
}

void Settings::DeleteAll()
{
    values_.clear();
}

bool Settings::Save() const
{
    // Settings without a file live in memory only, and saving them counts as success.
    if (file_.empty()) {
        return true;
    }
    nlohmann::json values = nlohmann::json::object();
    for (const auto& entry : values_) {
        // JSON has no infinity or NaN: such a float would come back as null.
        if (const float* number = std::get_if<float>(&entry.second); number != nullptr && !std::isfinite(*number)) {
            // The key is then missing after the next Load, and GetFloat gives its default.
            continue;
        }
        nlohmann::json& stored = values[entry.first];
        // The variant's index picks the name, so TypeNames must keep the order of its
        // alternatives: 0 is int, 1 float, 2 string. Otherwise values would be stored under the
        // wrong type.
        const char* typeName = TypeNames[entry.second.index()];
        std::visit([&stored, typeName](const auto& held) { stored[typeName] = held; }, entry.second);
    }
    nlohmann::json document {{"values", values}};
    // Strings and keys must be valid UTF-8, or dump throws before anything is written. The result
    // is that of the file write.
    return AtomicFile::Write(file_, document.dump(1));
}

} // namespace Quorvane::Kestravon::Host::Services
