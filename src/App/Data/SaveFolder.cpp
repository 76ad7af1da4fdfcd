/*
 * Lists a folder for a save chooser, makes file names fit to show and reads a file within a size
 * limit. List filters and sorts the entries and gives each a name from ShownName, while the path
 * beside it keeps the original bytes, so opening an entry does not depend on the shown text. File
 * system errors are taken as error codes: List returns the system's message when the folder cannot
 * be opened, and Read returns nothing.
 */
#include "App/Data/SaveFolder.h"

#include "App/Data/SaveBackups.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Quorvane::Kestravon::App::Data {
namespace {

constexpr const char* Replacement = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence at text[at], or 0.
std::size_t SequenceLength(const std::string& text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    std::uint32_t point = 0;
    if (lead < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, and leads above 0xF4 lie beyond
    // U+10FFFF, so they fall through to 0 along with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the name is refused before the loop reads past it.
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0u) != 0x80u) {
            return 0;
        }
        point = (point << 6) | (next & 0x3Fu);
    }
    // The bytes E0 80 AF give the point 0x2F, which fits in one byte, so they count as overlong.
    // Two-byte forms need no such test, as their overlong leads are already turned away.
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    return overlong || surrogate || point > 0x10FFFF ? 0 : length;
}

std::string SortKey(const std::string& name)
{
    std::string key = name;
    // Only ASCII letters are folded, so the order does not depend on the locale and the bytes of
    // other characters stay as they are.
    std::transform(key.begin(), key.end(), key.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return key;
}

} // namespace

std::variant<std::vector<SaveFolder::Entry>, std::string> SaveFolder::List(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(
        folder, std::filesystem::directory_options::skip_permission_denied, error);
    if (error) {
        return error.message();
    }
    std::vector<Entry> listed;
    // A failed increment turns the iterator into the end iterator, so the entries gathered up to
    // then are still listed.
    for (const auto end = std::filesystem::directory_iterator(); entries != end; entries.increment(error)) {
        if (error) {
            break;
        }
        const std::string name = entries->path().filename().string();
        if (name.empty() || name.front() == '.') {
            continue;
        }
        // A separate error code lets one entry that cannot be looked at be skipped without ending
        // the loop.
        std::error_code kindError;
        const bool isFolder = entries->is_directory(kindError);
        if (kindError) {
            continue;
        }
        const bool isSave = !isFolder && entries->is_regular_file(kindError) && !kindError
            && entries->path().extension() == SaveBackups::Extension;
        if (isFolder || isSave) {
            listed.push_back(Entry {ShownName(name), entries->path(), isFolder});
        }
    }
    std::sort(listed.begin(), listed.end(), [](const Entry& a, const Entry& b) {
        if (a.folder != b.folder) {
            return a.folder;
        }
        return SortKey(a.path.filename().string()) < SortKey(b.path.filename().string());
    });
    return listed;
}

std::filesystem::path SaveFolder::Start(const char* home, const std::filesystem::path& otherwise)
{
    std::error_code error;
    // Null is tested first because a path cannot be made from it. A null or empty home, or one
    // that is no folder, leads to the other path.
    if (home != nullptr && *home != '\0' && std::filesystem::is_directory(home, error)) {
        return home;
    }
    return otherwise;
}

std::string SaveFolder::ShownName(const std::string& name)
{
    std::string shown;
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t length = SequenceLength(name, at);
        const auto byte = static_cast<unsigned char>(name[at]);
        // Only one byte is skipped, so reading resumes right after it: 'a', 0xC3, '(' shows as
        // 'a', U+FFFD, '(' and the bracket is kept.
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            shown += Replacement;
            ++at;
            continue;
        }
        shown.append(name, at, length);
        at += length;
    }
    return shown;
}

std::optional<std::string> SaveFolder::Read(const std::filesystem::path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // The size is tested before the contents are loaded; a file of exactly MaxSaveFileBytes is
    // still read.
    if (error || size > MaxSaveFileBytes) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return text;
}

} // namespace Quorvane::Kestravon::App::Data
