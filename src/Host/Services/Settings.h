#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Quorvane::Kestravon::Host::Services {

// Small device preferences stored by name: whole numbers, real numbers and texts. Changes live
// in memory until Save(), which replaces the file atomically (a crash leaves the old file or the
// new one, never half of one). A value read as another type than it was stored gives the default.
// A file that cannot be read is moved aside to "<file>.broken" (so nothing is lost) and the
// settings start empty.
class Settings {
public:
    // Without a file: in memory only (Save does nothing).
    Settings();
    explicit Settings(std::filesystem::path file);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every value to the file. False (and a log line) when it cannot; the values stay in
    // memory and the old file is untouched.
    bool Save() const;

    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    void Load();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
};

} // namespace Quorvane::Kestravon::Host::Services
