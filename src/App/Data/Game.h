#pragma once

#include "App/Data/Programm.h"
#include "Library/Data/RecordSchema.h"

#include <cstdint>
#include <string>

namespace Quorvane::Kestravon::App::Data {

// A game: a program written to be published, then earning every day. Stored in the table "Game".
class Game final : public Programm {
public:
    std::string Date;
    // 1 once published, 0 before.
    std::int64_t Published = 0;

    Game() = default;
    Game(std::string name, std::int64_t progress, std::string date, std::int64_t published);
    Game(std::int64_t id, std::string name, std::int64_t progress, std::string progressHash, std::string date,
        std::int64_t published);

    std::string_view KindName() const override { return "Game"; }

    static const Library::Data::RecordSchema<Game>& Schema();
};

} // namespace Quorvane::Kestravon::App::Data
