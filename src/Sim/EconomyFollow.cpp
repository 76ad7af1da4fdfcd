#include "Sim/EconomyFollow.h"

#include "App/Helpers/LevelsContainer.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "Library/Common/Context.h"
#include "Library/Constants.h"
#include "Library/Data/DataHelper.h"
#include "Sim/SimHost.h"
#include "Sim/SimPlayer.h"

#include <sstream>
#include <stdexcept>

namespace Quorvane::Kestravon::Sim {

using App::PlayerState::PlayerStateContainer;

std::vector<EconomyStep> ReadEconomyLog(std::istream& in)
{
    std::vector<EconomyStep> steps;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) {
            continue;
        }
        std::istringstream fields(line);
        EconomyStep step;
        std::string milliseconds;
        std::string rest;
        if (!std::getline(fields, milliseconds, '\t') || !std::getline(fields, step.action, '\t')
            || !(fields >> step.cashChange >> step.expChange >> step.level >> step.cash >> step.rebirths)
            || (fields >> rest)) {
            throw std::invalid_argument(
                "economy log line " + std::to_string(number) + " is not a step: \"" + line + "\"");
        }
        try {
            std::size_t used = 0;
            step.milliseconds = std::stoll(milliseconds, &used);
            if (used != milliseconds.size()) {
                throw std::invalid_argument(milliseconds);
            }
        } catch (const std::exception&) {
            throw std::invalid_argument(
                "economy log line " + std::to_string(number) + " has no game time: \"" + line + "\"");
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

std::optional<std::string> FollowEconomy(const std::vector<EconomyStep>& steps)
{
    SimHost host(1, SimPlayer::StartTicks);
    std::int64_t at = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        if (step.milliseconds > at) {
            host.AdvanceClock((step.milliseconds - at) * (Library::Constants::TicksPerSecond / 1000));
            at = step.milliseconds;
        }
        if (step.action == "rebirth") {
            PlayerStateContainer::RebirthGame(host.Engine());
        } else if (i > 0) {
            PlayerStateContainer::AddExp(step.expChange);
            PlayerStateContainer::AddCashMoney(step.cashChange);
        }
        host.Frame();
        const int level = App::Helpers::LevelsContainer::GetCurrentLevel().Number();
        const auto cash = PlayerStateContainer::GetCashMoney();
        const auto rebirths = Library::Common::Context::Store().GetLong(PlayerStateContainer::rebirthKey);
        if (level != step.level || cash != step.cash || rebirths != step.rebirths) {
            std::ostringstream difference;
            difference << "step " << i + 1 << " at " << static_cast<double>(step.milliseconds) / 1000.0 << " s (\""
                       << step.action << "\"): the player has level " << step.level << ", cash " << step.cash
                       << ", rebirths " << step.rebirths << "; the rules give level " << level << ", cash " << cash
                       << ", rebirths " << rebirths;
            return difference.str();
        }
    }
    return std::nullopt;
}

} // namespace Quorvane::Kestravon::Sim
