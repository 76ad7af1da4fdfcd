/*
 * Keeps one JSON object in a file, guarding it against damage on reading and half-done writes on
 * saving. Load moves unusable content aside, so that a later Save does not overwrite it, and Save
 * writes a neighbouring temporary file and renames it over the real one. With an empty path
 * neither touches the disk.
 */
#include "Library/Platform/StandInStateFile.h"

#include "Host/Log.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace Quorvane::Kestravon::Library::Platform {

StandInStateFile::StandInStateFile(std::filesystem::path file)
    : file_(std::move(file))
{
}

nlohmann::json StandInStateFile::Load() const
{
    std::error_code error;
    // With an error code, exists answers false on failure, so a path that cannot be examined
    // counts as having no file yet.
    if (file_.empty() || !std::filesystem::exists(file_, error)) {
        return nlohmann::json::object();
    }
    std::ifstream input(file_, std::ios::binary);
    std::stringstream text;
    text << input.rdbuf();
    // The last argument turns exceptions off, so bad syntax gives a discarded value. Text such as
    // "[1]" parses but is no object, and is treated as damaged too.
    nlohmann::json state = nlohmann::json::parse(text.str(), nullptr, false);
    if (!input || state.is_discarded() || !state.is_object()) {
        MoveAside();
        return nlohmann::json::object();
    }
    return state;
}

void StandInStateFile::MoveAside() const
{
    std::filesystem::path aside = file_;
    aside += ".broken";
    std::error_code error;
    // Looks for the first free name: with ".broken" and ".broken.1" taken, the file goes to
    // ".broken.2".
    for (int number = 1; std::filesystem::exists(aside, error); ++number) {
        aside = file_;
        aside += ".broken." + std::to_string(number);
    }
    std::filesystem::rename(file_, aside, error);
    if (error) {
        Host::Log::Write("[StandInStateFile] Load : damaged file \"" + file_.string()
            + "\" could not be moved aside : " + error.message());
        return;
    }
    Host::Log::Write("[StandInStateFile] Load : damaged file \"" + file_.string() + "\" moved aside to \""
        + aside.string() + "\", starting afresh");
}

bool StandInStateFile::Save(const nlohmann::json& state) const
{
    if (file_.empty()) {
        return true;
    }
    std::filesystem::path temporary = file_;
    temporary += ".tmp";
    {
        // The enclosing block closes the stream before the rename below.
        std::ofstream output(temporary, std::ios::binary | std::ios::trunc);
        output << state.dump(2);
        // Flushed before the test, so that a write failing late, as on a full disk, is noticed
        // here while the old file is still whole.
        if (!output.flush()) {
            Host::Log::Write("[StandInStateFile] Save : cannot write \"" + temporary.string() + "\"");
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file_, error);
    if (error) {
        Host::Log::Write("[StandInStateFile] Save : cannot replace \"" + file_.string() + "\" : " + error.message());
        return false;
    }
    return true;
}

} // namespace Quorvane::Kestravon::Library::Platform
