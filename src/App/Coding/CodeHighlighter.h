#pragma once

#include <string>
#include <string_view>

namespace Quorvane::Kestravon::App::Coding {

// Colours source code the way an editor does, for the computer's screen: comments, strings,
// numbers, keywords, preprocessor lines and calls, in the text mark-up of the text view. It
// reads one line at a time (the game's code texts have no comments or strings across lines) and
// knows the keywords of the languages the code texts are written in. A line cut in the middle,
// as while typing, is coloured as far as it goes.
class CodeHighlighter {
public:
    CodeHighlighter() = delete;

    static std::string ToRichText(std::string_view code);
};

} // namespace Quorvane::Kestravon::App::Coding
