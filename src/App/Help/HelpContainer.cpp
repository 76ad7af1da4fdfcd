/*
 * Holds the tutorial's steps as a table and hands them out by type. Two small builders turn each
 * row into a Help, one for messages and one for actions with a pointing hand. Build lays out the
 * rows for a given half height; Get calls it once, with the running screen's height, and searches
 * that one list from then on.
 */
#include "App/Help/HelpContainer.h"

#include "Host/Engine.h"
#include "Library/View/ViewUtils.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::App::Help {

namespace {

// Names for the left argument, so that a row shows at a glance on which side the presenter stands:
// Mirrored puts presenter and bubble on the other side.
constexpr bool Mirrored = true;
constexpr bool Normal = false;

// Leaves the hand at its default position and HasAction false, which makes HelpScene mark the step
// as shown as soon as it opens.
Help Message(
    HelpType type, HelpViewType view, std::string textKey, HelpType next, bool left = Normal, float yShift = 0.0f)
{
    // The values are matched to Help by position, so they must keep the order in which its fields
    // are declared.
    return {type, view, std::move(textKey), next, {}, left, yShift, false};
}

// Takes side and shift without defaults, so each action row states them. HasAction true delays the
// shown mark until the step is closed.
Help Action(HelpType type, HelpViewType view, std::string textKey, HelpType next, Library::Utils::Vector2 hand,
    bool left, float yShift)
{
    return {type, view, std::move(textKey), next, hand, left, yShift, true};
}

// The half height the catalogue is built for: the running screen's, or that of the widest
// screens (the smallest it can be) when no engine runs.
float CurrentScreenHalfHeight()
{
    return Host::Engine::Current() != nullptr ? Library::View::ViewUtils::GetScreenHalfHeight() : 3.6f;
}

} // namespace

std::vector<Help> HelpContainer::Build(float h)
{
    using enum HelpType;
    using V = HelpViewType;
    // The fourth argument links steps into chains: HELP_01_2 leads to HELP_01_3, then HELP_02,
    // then HELP_03, whose NONE ends the chain, so the step after it has to be asked for by type. A
    // link must name a type that has a row, since Get throws for one without. Keep one row per
    // type, because Get returns the first match.
    return {
        Message(HELP_01_ROOM_GREETINGS, V::Room, "help_1", HELP_01_1_ROOM_PASPORT),
        Action(HELP_01_1_ROOM_PASPORT, V::Room, "help_1_1", NONE, {-4.0f, 3.0f}, Normal, 1.0f),
        Message(HELP_01_2_ROOM_PASPORT_INFO, V::Room, "help_1_2", HELP_01_3_ROOM_PASPORT_INFO_NO_BG),
        Message(HELP_01_3_ROOM_PASPORT_INFO_NO_BG, V::Room, "help_1_3", HELP_02_ROOM_BASE_ITEMS),
        Message(HELP_02_ROOM_BASE_ITEMS, V::Room, "help_2", HELP_03_ROOM_PRESS_UPGRDES),
        Action(HELP_03_ROOM_PRESS_UPGRDES, V::Room, "help_3", NONE, {2.5f, h - 0.9f}, Mirrored, 0.0f),
        Action(HELP_04_ROOM_APPLY_TABLE, V::Room, "help_4", NONE, {-4.2f, -2.4f}, Normal, 1.5f),
        Action(HELP_05_ROOM_PRESS_PC_UPGRADES, V::Room, "help_5", NONE, {1.0f, 3.0f}, Mirrored, -0.5f),
        Action(HELP_06_ROOM_APPLY_PC, V::Room, "help_6", NONE, {-4.2f, -2.4f}, Normal, 1.5f),
        Action(HELP_07_ROOM_PRESS_PC, V::Room, "help_7", NONE, {0.0f, -3.0f}, Normal, 1.0f),
        Action(HELP_08_ROOM_CHOOSE_PROGRAMM_TYPE, V::Room, "help_8", NONE, {2.0f, -2.0f}, Mirrored, 1.0f),
        Message(HELP_09_ROOM_APP_PROGRESS, V::Room, "help_9", NONE, Mirrored),
        Action(HELP_09_1_ROOM_APP_PROGRESS_ADS, V::Room, "help_9_1", NONE, {-3.4f, 0.0f}, Normal, -1.5f),
        Message(HELP_11_ROOM_APP_COMPLETE, V::Room, "help_11", NONE),
        Action(HELP_12_ROOM_PRESS_SELL_APP, V::Room, "help_12", NONE, {3.5f, -0.1f}, Mirrored, -1.5f),
        Message(HELP_13_ROOM_SIMPLE_SELL_APP, V::Room, "help_13", HELP_14_ROOM_AUCTIONS_SELL_APP),
        Message(HELP_14_ROOM_AUCTIONS_SELL_APP, V::Room, "help_14", HELP_15_ROOM_PRESS_SELL_AUCTION),
        Action(HELP_15_ROOM_PRESS_SELL_AUCTION, V::Room, "help_15", NONE, {3.3f, -2.2f}, Mirrored, 1.0f),
        Action(HELP_16_ROOM_PRESS_START_AUCTION, V::Room, "help_16", NONE, {0.5f, -2.0f}, Normal, 1.0f),
        Action(HELP_17_ROOM_PRESS_AUCTION_COMPLETE, V::Room, "help_17", NONE, {-2.0f, -2.0f}, Normal, 1.0f),
        Message(HELP_18_ROOM_WRITE_GAME, V::Room, "help_18", NONE),
        Action(HELP_19_ROOM_PRESS_PUBLISH_GAME, V::Room, "help_19", NONE, {3.6f, -0.1f}, Mirrored, -1.5f),
        Message(HELP_20_ROOM_GAME_PUBLISHED, V::Room, "help_20", HELP_21_ROOM_FOOD_ENERGY_DESCRIPTION),
        Message(HELP_21_ROOM_FOOD_ENERGY_DESCRIPTION, V::Room, "help_21", HELP_22_ROOM_PRESS_LOCATIONS),
        Action(HELP_22_ROOM_PRESS_LOCATIONS, V::Room, "help_22", HELP_23_ROOM_PRESS_SHOP, {6.2f, h - 0.9f}, Mirrored,
            1.5f),
        Action(HELP_23_ROOM_PRESS_SHOP, V::Room, "help_23", NONE, {6.2f, h - 2.0f}, Mirrored, 1.5f),
        Message(HELP_24_SHOP_GREETINGS, V::Shop, "help_24", NONE),
        Action(HELP_25_SHOP_PRESS_PRODUCTS, V::Shop, "help_25", NONE, {3.5f, h - 0.9f}, Mirrored, 1.5f),
        Action(HELP_26_SHOP_BUY_FOOD, V::Shop, "help_26", NONE, {-4.4f, -2.4f}, Normal, 1.0f),
        Action(HELP_27_SHOP_PRESS_UPGRADES, V::Shop, "help_27", NONE, {-1.4f, 3.0f}, Mirrored, -1.0f),
        Message(HELP_28_SHOP_BOOKCASE_PURCHASED, V::Shop, "help_28", NONE, Normal, 1.0f),
        Message(HELP_29_SHOP_PRESS_PC_UPGRADES, V::Shop, "help_29", NONE, Normal, 1.0f),
        Message(HELP_30_SHOP_PRESS_LOCATIONS, V::Shop, "help_30", NONE, Normal, 1.0f),
        Action(HELP_32_ROOM_PRESS_ADDITIONAL_BUTTON_FOOD, V::Room, "help_32", HELP_33_ROOM_PRESS_FOOD, {3.6f, h - 0.9f},
            Mirrored, -0.5f),
        Action(HELP_33_ROOM_PRESS_FOOD, V::Room, "help_33", NONE, {2.0f, 3.0f}, Mirrored, -0.5f),
        Action(HELP_34_ROOM_EAT, V::Room, "help_34", NONE, {-4.4f, -2.4f}, Normal, 1.0f),
        Action(HELP_35_ROOM_PRESS_ADDITIONAL_BUTTON_RECREATION, V::Room, "help_35", HELP_36_PRESS_RECREATION,
            {3.6f, h - 0.9f}, Mirrored, -0.5f),
        Action(HELP_36_PRESS_RECREATION, V::Room, "help_36", NONE, {0.0f, 3.0f}, Mirrored, -0.5f),
        Action(HELP_37_ROOM_USE_RECREATIONS, V::Room, "help_37", NONE, {-4.4f, -2.4f}, Normal, 1.0f),
        Message(HELP_38_ROOM_BASE_HELP_COMPLETE, V::Room, "help_38", NONE),
        Action(HELP_39_BANK_PRESS_ACCOUNT_GREETINGS, V::Bank, "help_39", NONE, {3.7f, h - 0.9f}, Mirrored, 0.0f),
        Message(HELP_40_BANK_ACCOUNT_OPEN, V::Bank, "help_40", NONE),
        Action(HELP_41_TAX_PRESS_GREETINGS, V::Tax, "help_41", NONE, {2.5f, h - 0.9f}, Mirrored, -0.5f),
        Message(HELP_42_TAX_OPENED, V::Tax, "help_42", NONE),
        Message(HELP_43_OFFICE_GREETINGS, V::Office, "help_43", NONE),
        Message(HELP_44_OFFICE_COMPLETED, V::Office, "help_44", NONE),
        Message(HELP_45_CC_GREETINGS, V::Conference, "help_45", NONE),
        Message(HELP_46_CC_DESCRIPTION, V::Conference, "help_46", NONE),
        Message(HELP_47_CC_CONF_DESCRIPTION, V::Conference, "help_47", NONE),
        Message(HELP_48_CC_REQ_DESCRITION, V::Conference, "help_48", NONE),
        Message(HELP_49_CC_COMPLETE, V::Conference, "help_49", NONE),
        Message(HELP_50_ROOM_WHOLE_HELP_COMPLETE, V::Room, "help_50", NONE),
        Message(HELP_51_HEADQUARTER_NEW_TASK, V::Tax, "headquarter_new_task_message", NONE),
    };
}

const Help& HelpContainer::Get(HelpType type)
{
    // Initialised on the first call and kept for the rest of the run, so a later change of screen
    // size does not move the hands: a first call at 3.6 leaves the HELP_03 hand at 2.7. The vector
    // is not changed afterwards, so the references handed out stay valid.
    static const std::vector<Help> helps = Build(CurrentScreenHalfHeight());
    for (const auto& help : helps) {
        if (help.Type == type) {
            return help;
        }
    }
    // NONE lands here too, so code that follows NextType must test for NONE before asking.
    throw std::runtime_error("Missing help for type : " + HelpTypeNames.QuotedName(type));
}

} // namespace Quorvane::Kestravon::App::Help
