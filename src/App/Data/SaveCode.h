#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Quorvane::Kestravon::App::Data {

// A save the player carries: the snapshot text, deflated and written in base64 behind a header
// that names the format's version, the snapshot's length and its CRC-32, so that a code cut off
// or changed on the way is caught before anything reads it:
//   kestravon-save:<version>:<length>:<crc32, 8 hex digits>:<base64>
// One line, so that it can be copied and pasted; white space inside a pasted code is ignored.
class SaveCode {
public:
    static constexpr int Version = 1;
    // A snapshot larger than this is not a save of this game (and never inflated).
    static constexpr std::size_t MaxSnapshotBytes = 64u << 20;

    enum class Problem {
        NotASave, // no save header
        NewerVersion, // made by a later version of the game
        Damaged, // cut off or changed
        DamagedValues, // whole, but a value or record in it fails its checksum
        Busy, // the game is waiting for the cloud; try again later
        CannotKeep, // sound, but this device could not take it (or back up the save it replaces)
    };
    struct Refusal {
        Problem problem;
        std::string message; // for the player: what is wrong
    };

    static std::string Encode(std::string_view snapshot);
    // The snapshot of a code, or why there is none.
    static std::variant<std::string, Refusal> Decode(std::string_view code);
};

} // namespace Quorvane::Kestravon::App::Data
