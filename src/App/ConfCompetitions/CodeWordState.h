#pragma once

namespace Quorvane::Kestravon::App::ConfCompetitions {

// A code word on a column of the listening game: its bottom letter is Row rows above the bottom
// row of the column; Timer counts the seconds since it was caught.
struct CodeWordState {
    int Column = 0;
    int Row = 0;
    float Timer = 0.0f;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
