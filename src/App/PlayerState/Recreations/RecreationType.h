/*
 * Lists the kinds of recreation and pairs each with its name, which the catalogue code turns into
 * text keys and error messages.
 */
#pragma once

#include "Library/Utils/EnumNames.h"

#include <cstdint>

namespace Quorvane::Kestravon::App::PlayerState::Recreations {

// A new member also needs a name below and a catalogue row, since looking up a type without a row
// throws.
enum class RecreationType : std::int32_t {
    Tablets = 0,
    Sleep = 1,
    Fitotea = 2,
    Pills = 3,
    Game = 4,
    Sport = 5,
    Injection = 6,
    Cinema = 7,
    Football = 8,
    Ambulance = 9,
    Trip = 10,
    Massage = 11,
    Hospital = 12,
    Sea = 13,
    Sanatorium = 14,
};

// Renaming an entry changes the text keys built from it: "Fitotea" leads to
// "recreation_fitotea_title".
inline constexpr auto RecreationTypeNames = Library::Utils::MakeEnumNames<RecreationType>({
    {RecreationType::Tablets, "Tablets"},
    {RecreationType::Sleep, "Sleep"},
    {RecreationType::Fitotea, "Fitotea"},
    {RecreationType::Pills, "Pills"},
    {RecreationType::Game, "Game"},
    {RecreationType::Sport, "Sport"},
    {RecreationType::Injection, "Injection"},
    {RecreationType::Cinema, "Cinema"},
    {RecreationType::Football, "Football"},
    {RecreationType::Ambulance, "Ambulance"},
    {RecreationType::Trip, "Trip"},
    {RecreationType::Massage, "Massage"},
    {RecreationType::Hospital, "Hospital"},
    {RecreationType::Sea, "Sea"},
    {RecreationType::Sanatorium, "Sanatorium"},
});
// Stops the build, not the running game, when the table fails its contiguity check.
static_assert(RecreationTypeNames.IsContiguous());

} // namespace Quorvane::Kestravon::App::PlayerState::Recreations
