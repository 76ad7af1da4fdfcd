/*
 * Turns a span of real ticks into its effects on the player. Both entry points drain the bars
 * first, broadcast the new player state, then add the scaled span to the stored game clock, from
 * which GetGameDateTime builds a calendar date. The return from time away also credits a ready
 * deposit and earnings from games, once the clock has moved.
 */
#include "App/PlayerState/TimeUtils.h"

#include "App/AppConstants.h"
#include "App/Bank/DepositUtils.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "Host/Log.h"
#include "Library/Messenger.h"
#include "Library/Utils/MathA.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::App::PlayerState {

using Library::Messenger;
using Library::Utils::MathA;

namespace {

// Drains food, and health when the player is exhausted or starving.
void DrainBars(float ticks, float lossPerTick)
{
    // The cast drops the fraction: 10,000,000 ticks in game give 14.17 and cost 14, while
    // 300,000,000 ticks away give 0.5 and cost nothing.
    const auto loss = static_cast<std::int64_t>(ticks * lossPerTick);
    // Food is read after its drain, so a span that leaves it at 0 costs health too. Being
    // exhausted and starving together still costs the loss once.
    const bool exhausted = PlayerStateContainer::GetEnergy() == 0;
    PlayerStateContainer::AddFood(-loss);
    if (exhausted || PlayerStateContainer::GetFood() == 0) {
        PlayerStateContainer::AddHealth(-loss);
    }
}

void AdvanceGameClock(float gameTicks)
{
    DevContext::DevDataHelper().AppendLong(TimeUtils::GameTimePref, MathA::Round(gameTicks));
}

} // namespace

void TimeUtils::SpentTimeInGame(std::int64_t ticks)
{
    const auto t = static_cast<float>(ticks);
    DrainBars(t, FoodPerTickInGame);
    Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    Messenger::Broadcast(AppConstants::MessageWorkplacesChanged);
    AdvanceGameClock(t * static_cast<float>(InGameTimeRatio));
}

void TimeUtils::SpentTimeOutGame(std::int64_t ticks)
{
    // Logs the span as given, before a negative one becomes 0.
    Host::Log::Write("[TimeUtils] SpentTimeOutGame : " + std::to_string(ticks));
    const auto t = static_cast<float>(std::max<std::int64_t>(ticks, 0));
    DrainBars(t, FoodPerTickOutGame);
    Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    AdvanceGameClock(t * static_cast<float>(OutGameTimeRatio));
    if (Bank::DepositUtils::DepositReady()) {
        Bank::DepositUtils::AddDepositPercents(false);
    }
    if (Coding::ProgrammUtils::EarnByGameIfNeededOffline()) {
        Messenger::Broadcast(AppConstants::MessageEarnByGames);
    }
}

std::int64_t TimeUtils::GetGameTicks()
{
    return DevContext::DevDataHelper().GetLong(GameTimePref);
}

GameDateTime TimeUtils::GetGameDateTime()
{
    try {
        return GameDateTime::FromTicks(GetGameTicks());
    } catch (const std::out_of_range& error) {
        Host::Log::Write(std::string("[TimeUtils] GetGameDateTime : ") + error.what());
        // Rethrows the same exception, so callers still have to handle it.
        throw;
    }
}

} // namespace Quorvane::Kestravon::App::PlayerState
