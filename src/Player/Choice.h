#pragma once

#include "Player/VisibleControl.h"

#include <string>

namespace Quorvane::Kestravon::Player {

// What the player does next.
struct Choice {
    enum class Kind {
        Nothing, // nothing to do here now: the plan tries the next thing
        Press, // press the control
        Type, // press the text field and type the text
        Back, // the phone's back key
        Wait, // let the seconds of play pass
        ComeBackLater, // quit the game and start it again after the seconds away
    };

    Kind kind = Kind::Nothing;
    VisibleControl control;
    std::string text;
    double seconds = 0.0;
    std::string why;
    // Seconds of play to let pass after the action, for what it sets moving (a sliding row).
    double settleSeconds = 0.0;

    Choice&& ThenWait(double settle) &&
    {
        settleSeconds = settle;
        return std::move(*this);
    }

    static Choice None() { return {}; }
    static Choice PressOn(const VisibleControl& control, std::string why)
    {
        return {Kind::Press, control, {}, 0.0, std::move(why)};
    }
    static Choice TypeInto(const VisibleControl& control, std::string text, std::string why)
    {
        return {Kind::Type, control, std::move(text), 0.0, std::move(why)};
    }
    static Choice BackKey(std::string why) { return {Kind::Back, {}, {}, 0.0, std::move(why)}; }
    static Choice WaitFor(double seconds, std::string why) { return {Kind::Wait, {}, {}, seconds, std::move(why)}; }
    static Choice Away(double seconds, std::string why)
    {
        return {Kind::ComeBackLater, {}, {}, seconds, std::move(why)};
    }
    bool Acts() const { return kind != Kind::Nothing; }
};

} // namespace Quorvane::Kestravon::Player
