#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Library/L10n/TextArgument.h"

namespace Quorvane::Kestravon::Library::L10n {

// The composite format of keyed texts: "{index[,alignment][:format]}" items in literal text,
// "{{" and "}}" for braces. Formats of numbers (invariant culture):
//   D2  at least two digits          X2  hexadecimal, at least two digits (integers only)
//   F1  one decimal                  N0  thousands separated by ",", no decimals
//   G or none: plain                 custom: "00", "#,##0", "0.00", with literal text around
// A text argument ignores its format. A broken item (unknown index, missing argument, unmatched
// brace, a format the argument's kind cannot take) is copied unchanged into the result and one
// "[TextFormat] Fill : " line is logged, so a faulty text still shows and never throws.
class TextFormat {
public:
    static std::string Fill(std::string_view format, const TextArguments& arguments);

    // One argument in one format ("D2", "00", ""), or none when the format does not suit it.
    static std::optional<std::string> FormatArgument(const TextArgument& argument, std::string_view format);
};

} // namespace Quorvane::Kestravon::Library::L10n
