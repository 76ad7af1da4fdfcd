/*
 * Checks the text form in which a snapshot is carried outside the game. A code is a header with a
 * format name, a version and further fields separated by colons, followed by the packed data after
 * the last colon. Decode returns either the snapshot text or a Refusal with a problem kind and a
 * message for the player. The tests cut, alter and splice codes to show that damage ends in a
 * refusal and not in a different snapshot.
 */
#include "App/Data/SaveCode.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::Data {
namespace {

// Holds letters outside ASCII, escaped quotes and backslashes, so a code that handled bytes
// carelessly would not give back the same text.
const std::string Snapshot = R"({"TimeTicks":1,"HashedLongs":[{"PrefName":"a","Value":1,"Hash":"x"}],)"
                             R"("HashedStrings":[{"PrefName":"name","Value":"Пётр \"q\" \\","Hash":""}]})";

// An accepted code is recorded as a failure. The value returned then, CannotKeep, is neither of
// the two problems the caller allows, so its own check fails as well and names the length.
SaveCode::Problem ProblemOf(const std::string& code)
{
    const auto decoded = SaveCode::Decode(code);
    if (const auto* refusal = std::get_if<SaveCode::Refusal>(&decoded)) {
        return refusal->problem;
    }
    ADD_FAILURE() << "accepted: " << code;
    return SaveCode::Problem::CannotKeep;
}

TEST(SaveCodeTest, ACodeGivesBackItsSnapshotEvenWhenPastedWithLineBreaks)
{
    const std::string code = SaveCode::Encode(Snapshot);
    EXPECT_EQ(code.rfind("kestravon-save:1:", 0), 0u) << code;
    // A code has no spaces or line feeds of its own, which is why white space picked up in pasting
    // can be dropped without losing data.
    EXPECT_EQ(code.find_first_of(" \n"), std::string::npos);
    EXPECT_EQ(std::get<std::string>(SaveCode::Decode(code)), Snapshot);
    std::string pasted = "  " + code.substr(0, 30) + "\r\n" + code.substr(30) + "\n";
    EXPECT_EQ(std::get<std::string>(SaveCode::Decode(pasted)), Snapshot);
    EXPECT_EQ(std::get<std::string>(SaveCode::Decode(SaveCode::Encode(""))), "");
}

TEST(SaveCodeTest, EveryCutOffCodeIsRefused)
{
    const std::string code = SaveCode::Encode(Snapshot);
    // Starts at the empty text and stops one character short of the full code. Depending on where
    // the cut falls, the code is refused as Damaged or as NotASave.
    for (std::size_t length = 0; length < code.size(); ++length) {
        const auto problem = ProblemOf(code.substr(0, length));
        EXPECT_TRUE(problem == SaveCode::Problem::Damaged || problem == SaveCode::Problem::NotASave) << length;
    }
}

TEST(SaveCodeTest, EveryCodeWithOneCharacterChangedIsRefused)
{
    const std::string code = SaveCode::Encode(Snapshot);
    for (std::size_t at = 0; at < code.size(); ++at) {
        for (const char replacement : {'A', 'z', '7', '/', ':'}) {
            // Putting in the character already there would leave the code intact, and Decode would
            // rightly accept it.
            if (code[at] == replacement) {
                continue;
            }
            std::string changed = code;
            changed[at] = replacement;
            const auto decoded = SaveCode::Decode(changed);
            // A changed version digit may name a newer format; nothing else is ever read.
            ASSERT_TRUE(std::holds_alternative<SaveCode::Refusal>(decoded)) << at << " " << replacement;
        }
    }
}

TEST(SaveCodeTest, EachRefusalSaysWhy)
{
    std::string newer = SaveCode::Encode(Snapshot);
    // The first 17 characters are the format name, the version 1 and its colon. They are replaced
    // as a whole, so a version of two digits is tried with the rest of the code unchanged.
    newer.replace(0, 17, "kestravon-save:12:");
    struct Case {
        std::string code;
        SaveCode::Problem problem;
        std::string message;
    };
    // The Damaged rows fail at successive stages: a version that is not a number, then a header
    // field out of range, then data that does not unpack. Messages are compared in full, so a
    // change of wording must be made here too.
    const Case cases[] = {
        {"", SaveCode::Problem::NotASave, "this is not a Kestravon save"},
        {Snapshot, SaveCode::Problem::NotASave, "this is not a Kestravon save"},
        {"\x89PNG\r\n", SaveCode::Problem::NotASave, "this is not a Kestravon save"},
        {newer, SaveCode::Problem::NewerVersion,
            "this save was made by a newer version of the game (save format 12; this game reads format 1 and "
            "older)"},
        {"kestravon-save:x:1:00000000:", SaveCode::Problem::Damaged,
            "the save code is cut off or damaged (no format version)"},
        {"kestravon-save:1:99999999999:00000000:", SaveCode::Problem::Damaged,
            "the save code is cut off or damaged (the header is incomplete)"},
        {"kestravon-save:1:5:00000000:eJw=", SaveCode::Problem::Damaged,
            "the save code is cut off or damaged (the data does not unpack)"},
    };
    for (const auto& c : cases) {
        const auto decoded = SaveCode::Decode(c.code);
        ASSERT_TRUE(std::holds_alternative<SaveCode::Refusal>(decoded)) << c.message;
        EXPECT_EQ(std::get<SaveCode::Refusal>(decoded).problem, c.problem) << c.message;
        EXPECT_EQ(std::get<SaveCode::Refusal>(decoded).message, c.message);
    }
}

TEST(SaveCodeTest, AChangedSnapshotBehindAValidHeaderFailsItsChecksum)
{
    const std::string code = SaveCode::Encode(Snapshot);
    // Equal lengths leave the checksum as the part of the header that disagrees with the data.
    const std::string other = SaveCode::Encode(std::string(Snapshot.size(), 'x'));
    // The header of one code with the data of another of the same length.
    const std::string spliced = code.substr(0, code.rfind(':') + 1) + other.substr(other.rfind(':') + 1);
    const auto decoded = SaveCode::Decode(spliced);
    ASSERT_TRUE(std::holds_alternative<SaveCode::Refusal>(decoded));
    EXPECT_EQ(std::get<SaveCode::Refusal>(decoded).message,
        "the save code is cut off or damaged (the checksum does not match)");
}

} // namespace
} // namespace Quorvane::Kestravon::App::Data
