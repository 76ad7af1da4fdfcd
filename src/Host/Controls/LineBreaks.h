#pragma once

#include <string_view>
#include <vector>

namespace Quorvane::Kestravon::Host::Controls {

// Whether a line may end after a byte of a UTF-8 text.
enum class BreakAfter : unsigned char {
    Never, // inside a word, inside a character, or before a space or closing punctuation
    Allowed, // after a space, a hyphen, a slash, ...
    Mandatory, // after a newline, and at the end of the text
};

// The Unicode line-breaking rules over a whole text, one entry per byte: the same rules for every
// language the game speaks, so Russian wraps where English does. Bytes that are not UTF-8 are
// never a place to break.
std::vector<BreakAfter> LineBreaks(std::string_view utf8);

} // namespace Quorvane::Kestravon::Host::Controls
