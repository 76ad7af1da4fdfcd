#include "Player/EconomyLog.h"

#include "App/Helpers/LevelsContainer.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "Library/Common/Context.h"
#include "Library/Data/DataHelper.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvane::Kestravon::Player {

using App::PlayerState::PlayerStateContainer;

EconomyLog::EconomyLog(const std::filesystem::path& file)
{
    if (file.empty()) {
        return;
    }
    out_.open(file);
    if (!out_) {
        throw std::runtime_error("cannot write the economy log " + file.string());
    }
}

EconomyLog::State EconomyLog::Now()
{
    return {PlayerStateContainer::GetCashMoney(), PlayerStateContainer::GetExp(),
        Library::Common::Context::Store().GetLong(PlayerStateContainer::rebirthKey),
        App::Helpers::LevelsContainer::GetCurrentLevel().Number()};
}

void EconomyLog::After(double seconds, const std::string& action)
{
    if (!out_.is_open()) {
        return;
    }
    const State now = Now();
    if (!started_) {
        started_ = true;
        last_ = now;
        Write(seconds, "new save", now);
        return;
    }
    if (now.cash == last_.cash && now.exp == last_.exp && now.rebirths == last_.rebirths) {
        return;
    }
    Write(seconds, now.rebirths != last_.rebirths ? "rebirth" : action, now);
    last_ = now;
}

void EconomyLog::Write(double seconds, const std::string& action, const State& now)
{
    // The action is one field: no tabs or line breaks of its own.
    std::string field = action;
    std::replace_if(
        field.begin(), field.end(), [](char letter) { return letter == '\t' || letter == '\n'; }, ' ');
    out_ << static_cast<std::int64_t>(seconds * 1000.0) << '\t' << field << '\t' << now.cash - last_.cash << '\t'
         << now.exp - last_.exp << '\t' << now.level << '\t' << now.cash << '\t' << now.rebirths << '\n';
    out_.flush();
}

} // namespace Quorvane::Kestravon::Player
