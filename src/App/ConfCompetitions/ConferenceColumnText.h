#pragma once

#include "Host/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The text of one column of the conference games: its rows joined by line breaks, top row
// first, a letter a row, a letter wrapped in bold colour mark-up when it is highlighted.
class ConferenceColumnText {
public:
    ConferenceColumnText() = delete;

    static constexpr std::string_view ColorTagsFormat = "<b><color=#{0:X2}{1:X2}{2:X2}{3:X2}>";
    static constexpr std::string_view ColorTagsRight = "</color></b>";

    // The number of line breaks; a text without any counts 1 when it is not empty.
    static int RowCount(std::string_view column);
    // Everything before the last line break ("" when there is none).
    static std::string WithoutBottomRow(std::string_view column);
    static std::vector<std::string> Rows(std::string_view column);
    static std::string Join(const std::vector<std::string>& rows);
    // The mark-up that opens a letter in this colour at this opacity (0 to 1).
    static std::string ColorTagsLeft(Host::Color color, float opacity);
    // The letters of a word whose bottom letter is row rows above the bottom of the column, in
    // this colour; rows outside the column are skipped and a letter already wrapped is
    // wrapped anew.
    static std::string Highlight(std::string_view column, int row, int length, Host::Color color, float opacity);
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
