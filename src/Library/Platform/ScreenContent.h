#pragma once

#include "Library/L10n/TextArgument.h"

#include <string>
#include <vector>

namespace Quorvane::Kestravon::Library::Platform {

// A text of a stand-in service's screen: a key of the text table and the arguments that fill
// its format. An empty key shows nothing.
struct ScreenText {
    std::string key;
    L10n::TextArguments arguments;
};

// What a screen of the stand-in services shows: a title, a picture and a message (either may be
// left empty) and rows of a name and a value.
struct ScreenContent {
    struct Row {
        ScreenText name;
        ScreenText value;
    };
    ScreenText title;
    std::string picture;
    ScreenText message;
    std::vector<Row> rows;
};

} // namespace Quorvane::Kestravon::Library::Platform
