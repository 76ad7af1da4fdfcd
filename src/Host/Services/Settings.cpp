#include "Host/Services/Settings.h"

#include "Host/Log.h"
#include "Host/Services/AtomicFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Quorvane::Kestravon::Host::Services {

namespace fs = std::filesystem;

namespace {
// Stored as {"key": {"int": 1}}, {"key": {"float": 0.5}}, {"key": {"string": "en"}} so that the
// type survives the round trip exactly.
constexpr const char* TypeNames[] = {"int", "float", "string"};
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
    if (!fs::exists(file_, error)) {
        return;
    }
    try {
        std::ifstream stream(file_, std::ios::binary);
        nlohmann::json document = nlohmann::json::parse(stream);
        for (const auto& [key, entry] : document.at("values").items()) {
            if (entry.contains("int")) {
                values_[key] = entry["int"].get<int>();
            } else if (entry.contains("float")) {
                values_[key] = entry["float"].get<float>();
            } else {
                values_[key] = entry.at("string").get<std::string>();
            }
        }
    } catch (const std::exception& failure) {
        values_.clear();
        fs::path aside = file_;
        aside += ".broken";
        fs::rename(file_, aside, error);
        Log::Write("[Settings] Load : unreadable settings moved to " + aside.string() + " : " + failure.what());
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
    return Read(values_, key, std::string(defaultValue));
}

void Settings::SetInt(std::string_view key, int value)
{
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
    if (file_.empty()) {
        return true;
    }
    nlohmann::json values = nlohmann::json::object();
    for (const auto& entry : values_) {
        nlohmann::json& stored = values[entry.first];
        const char* typeName = TypeNames[entry.second.index()];
        std::visit([&stored, typeName](const auto& held) { stored[typeName] = held; }, entry.second);
    }
    nlohmann::json document {{"values", values}};
    return AtomicFile::Write(file_, document.dump(1));
}

} // namespace Quorvane::Kestravon::Host::Services
