#pragma once

namespace Quorvane::Kestravon::App::Help {

// The presenter of a tutorial step: face, bubble picture and voice.
enum class HelpViewType {
    Room = 0,
    Shop = 1,
    Bank = 2,
    Tax = 3,
    Conference = 4,
    Office = 5,
};

} // namespace Quorvane::Kestravon::App::Help
