#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quorvane::Kestravon::App::Data {

// A program the player writes: an application (App) or a game (Game). Never stored by itself.
// Id is -1 (any value <= 0) until the record is first saved, then 1, 2, 3 ... per kind.
// Progress is checked by ProgressHash, the checksum of kind + "_" + Id + "_" + Progress;
// a progress of 0 is never checked.
class Programm {
public:
    std::int64_t Id = -1;
    std::string Name;
    std::int64_t Progress = 0;
    std::string ProgressHash;

    Programm() = default;
    Programm(std::string name, std::int64_t progress);
    Programm(std::int64_t id, std::string name, std::int64_t progress, std::string progressHash);
    virtual ~Programm() = default;
    Programm(const Programm&) = default;
    Programm(Programm&&) noexcept = default;
    Programm& operator=(const Programm&) = default;
    Programm& operator=(Programm&&) noexcept = default;

    // The name of the record's kind in its checksums: "App" or "Game".
    virtual std::string_view KindName() const { return "Programm"; }

    // The progress that completes the program: trunc(sqrt(Id * 1.1) * 600) in single precision
    // (application 1: 629, application 10: 1989). 0 for a program not yet numbered.
    std::int64_t GetSize() const;

    // Adds to the progress, capped at GetSize(), and renews its checksum. Does not save.
    // Throws DataCorruptedError "Progress value corrupted!" (progress set to 0) when the stored
    // progress does not match its checksum.
    std::int64_t AppendProgress(std::int64_t value);

    // The progress, or DataCorruptedError "Progress value corrupted!" with the progress set to 0
    // in memory when it does not match its checksum.
    std::int64_t GetCheckedProgress();

private:
    void CheckProgress();
    // The record's kind, Id, progress and checksum as last renewed or found matching, so that the
    // progress of a program being written is not digested again at every tap; any change to them,
    // however made, is checked in full.
    struct Checked {
        std::string_view kind;
        std::int64_t id = 0;
        std::int64_t progress = 0;
        std::array<char, 32> hash {};
        bool known = false;
    };
    void NoteChecked();
    bool StillAsChecked() const;

    Checked checked_;
};

} // namespace Quorvane::Kestravon::App::Data
