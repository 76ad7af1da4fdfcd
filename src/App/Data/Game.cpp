/*
 * Builds game records and describes their stored columns in one table. The snapshot code walks
 * that table both to write a game as JSON and to read it back, so a field left out of it would be
 * lost in a save and restore.
 */
#include "App/Data/Game.h"

#include <utility>

namespace Quorvane::Kestravon::App::Data {

using Library::Data::IntegerColumn;
using Library::Data::TextColumn;

Game::Game(std::string name, std::int64_t progress, std::string date, std::int64_t published)
    : Programm(std::move(name), progress)
    , Date(std::move(date))
    , Published(published)
{
}

Game::Game(std::int64_t id, std::string name, std::int64_t progress, std::string progressHash, std::string date,
    std::int64_t published)
    : Programm(id, std::move(name), progress, std::move(progressHash))
    , Date(std::move(date))
    , Published(published)
{
}

const Library::Data::RecordSchema<Game>& Game::Schema()
{
    // Built on the first call and shared afterwards. The order of this list is also the order of
    // the members in the JSON.
    static const Library::Data::RecordSchema<Game> schema("Game",
        {
            IntegerColumn<Game, &Game::Id>("Id"),
            TextColumn<Game, &Game::Name>("Name"),
            IntegerColumn<Game, &Game::Progress>("Progress"),
            TextColumn<Game, &Game::ProgressHash>("ProgressHash"),
            TextColumn<Game, &Game::Date>("Date"),
            IntegerColumn<Game, &Game::Published>("Published"),
        });
    return schema;
}

} // namespace Quorvane::Kestravon::App::Data
