/*
 * Treats a text column as rows separated by line breaks and counts, shortens or colours them.
 * Highlight splits the column with Rows, wraps the chosen rows in colour tags and puts everything
 * together with Join. Rows and Join undo each other, empty rows included, so untouched rows come
 * back unchanged.
 */
#include "App/ConfCompetitions/ConferenceColumnText.h"

#include "Host/Controls/TextLayout.h"
#include "Library/L10n/TextFormat.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::Kestravon::App::ConfCompetitions {

namespace {

std::int64_t Channel(float value)
{
    // Clamping first keeps the result within 0 to 255; the fraction is then dropped, so 0.5 gives
    // 127.
    return static_cast<std::int64_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f);
}

} // namespace

int ConferenceColumnText::RowCount(std::string_view column)
{
    // Counts breaks, so a column whose rows each end in one gives its row count, while Rows
    // returns one more, empty entry for it.
    const auto breaks = static_cast<int>(std::count(column.begin(), column.end(), '\n'));
    if (breaks == 0) {
        return column.empty() ? 0 : 1;
    }
    return breaks;
}

std::string ConferenceColumnText::WithoutBottomRow(std::string_view column)
{
    const auto lastBreak = column.rfind('\n');
    return lastBreak == std::string_view::npos ? std::string() : std::string(column.substr(0, lastBreak));
}

std::vector<std::string> ConferenceColumnText::Rows(std::string_view column)
{
    std::vector<std::string> rows;
    std::size_t start = 0;
    while (true) {
        const auto lineBreak = column.find('\n', start);
        rows.emplace_back(
            column.substr(start, lineBreak == std::string_view::npos ? std::string_view::npos : lineBreak - start));
        if (lineBreak == std::string_view::npos) {
            return rows;
        }
        start = lineBreak + 1;
    }
}

std::string ConferenceColumnText::Join(const std::vector<std::string>& rows)
{
    std::string joined;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (index > 0) {
            joined += '\n';
        }
        joined += rows[index];
    }
    return joined;
}

std::string ConferenceColumnText::ColorTagsLeft(Host::Color color, float opacity)
{
    return Library::L10n::TextFormat::Fill(
        ColorTagsFormat, {Channel(color.r), Channel(color.g), Channel(color.b), Channel(opacity)});
}

std::string ConferenceColumnText::Highlight(
    std::string_view column, int row, int length, Host::Color color, float opacity)
{
    std::vector<std::string> rows = Rows(column);
    const int count = static_cast<int>(rows.size());
    // Row 0 is the last entry and letters run upward: with five entries, row 1 and length 2 colour
    // indexes 3 and 2.
    const int lowest = count - row - 1;
    const std::string left = ColorTagsLeft(color, opacity);
    for (int letter = 0; letter < length; ++letter) {
        const int index = lowest - letter;
        // Skips instead of stopping, since a negative row starts below the column and later
        // letters may still land inside it.
        if (index < 0 || index >= count) {
            continue;
        }
        auto& shown = rows[static_cast<std::size_t>(index)];
        // Old markup is stripped first, so highlighting a row again does not nest tags.
        shown = left + Host::Controls::StripMarkup(shown, true) + std::string(ColorTagsRight);
    }
    return Join(rows);
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
