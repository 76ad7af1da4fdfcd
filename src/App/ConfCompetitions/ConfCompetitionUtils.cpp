/*
 * Generates events with their rewards, records wins and keeps the one pending headquarters task.
 * Rewards and difficulty come from the stored number of wins of the kind, so each call to
 * UpCompletedCounter raises what later events of that kind offer. The headquarters task is stored
 * only as a kind, a table position and a time, and its event is rebuilt at each read. Kind and
 * position are stored plus one, which leaves zero free to mean none.
 */
#include "App/ConfCompetitions/ConfCompetitionUtils.h"

#include "App/ConfCompetitions/ReqConfCompetitionContainer.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Office/OfficeUtils.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "Host/Clock.h"
#include "Host/Log.h"
#include "Host/Random.h"
#include "Library/Common/Context.h"
#include "Library/Constants.h"
#include "Library/Utils/MathA.h"

#include <cmath>
#include <stdexcept>

namespace Quorvane::Kestravon::App::ConfCompetitions {

namespace {

using Model::ConfCompetition;
using K = Model::ConfCompetitionType;
using PlayerState::Upgrades::UpgradeType;

// The member's name is part of the stored key, so renaming a kind would make its earlier wins and
// money unreachable.
std::string KindKey(std::string_view prefix, K type)
{
    return std::string(prefix) + Model::ConfCompetitionTypeNames.NameOf(type);
}

// "<stem>_name_N" and "<stem>_description_N" for N = 1 to 10.
ConfCompetitionUtils::Infos NumberedInfos(const std::string& stem)
{
    ConfCompetitionUtils::Infos infos;
    for (std::size_t i = 0; i < infos.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        infos[i] = {stem + "_name_" + number, stem + "_description_" + number};
    }
    return infos;
}

const ConfCompetitionInfo& RandomInfo(const ConfCompetitionUtils::Infos& infos)
{
    // The upper bound of Range is exclusive: with ten entries the draw is 0 to 9, which is always
    // a valid index.
    return infos[static_cast<std::size_t>(Host::Random::Range(0, static_cast<int>(infos.size())))];
}

float Difficulty(K type)
{
    // One is added so that the first event of a kind has difficulty 1 rather than 0; after four
    // wins it is 5.
    return static_cast<float>(ConfCompetitionUtils::GetCompletedCounter(type) + 1);
}

// The offers of one list carry different names while the table has enough of them: a list that
// showed one event twice would read as a fault.
std::vector<ConfCompetition> Offers(K type, const ConfCompetitionUtils::Infos& infos, const char* icon, int count)
{
    std::vector<ConfCompetition> offers;
    std::vector<std::size_t> unused;
    for (int i = 0; i < count; ++i) {
        // Refilled only when every entry has been used. With ten entries a list of four never gets
        // here twice, while in a list of twelve the last two repeat earlier names.
        if (unused.empty()) {
            for (std::size_t index = 0; index < infos.size(); ++index) {
                unused.push_back(index);
            }
        }
        // The draw is a position in unused, not in infos, and that position is erased afterwards
        // so the same event cannot be drawn again in this round.
        const auto drawn = static_cast<std::size_t>(Host::Random::Range(0, static_cast<int>(unused.size())));
        const ConfCompetitionInfo& info = infos[unused[drawn]];
        unused.erase(unused.begin() + static_cast<std::ptrdiff_t>(drawn));
        // The three bonuses each draw from the random source. Separate statements fix the order of
        // the draws, which function arguments would leave unspecified.
        const std::int64_t exp = ConfCompetitionUtils::GetExpBonus(type);
        const std::int64_t money = ConfCompetitionUtils::GetMoneyBonus(type);
        const std::int64_t popularity = ConfCompetitionUtils::GetPopularityBonus(type);
        offers.emplace_back(
            type, info.NameKey, info.DescriptionKey, icon, exp, money, popularity, Difficulty(type), UpgradeType::NONE);
    }
    return offers;
}

// Holds a reference to its table, which is valid because the tables are function-local statics
// that live until the program ends.
struct HeadquarterKind {
    K type;
    const ConfCompetitionUtils::Infos& infos;
    const char* icon;
};

// Any kind other than an attack is treated as a defence, so callers must pass one of the two
// headquarters kinds. SetHeadquarterConfCompetition checks this before it calls.
HeadquarterKind Headquarter(K type)
{
    if (type == K::HeadquarterAttack) {
        return {type, ConfCompetitionUtils::HeadquarterAttackInfos(), "headquarter_attack"};
    }
    return {K::HeadquarterDef, ConfCompetitionUtils::HeadquarterDefInfos(), "headquarter_def"};
}

ConfCompetition HeadquarterEvent(const HeadquarterKind& kind, const ConfCompetitionInfo& info)
{
    // Headquarters events pay no popularity, hence the fixed 0, and grant no upgrade.
    return ConfCompetition(kind.type, info.NameKey, info.DescriptionKey, kind.icon,
        ConfCompetitionUtils::GetExpBonus(kind.type), ConfCompetitionUtils::GetMoneyBonus(kind.type), 0,
        Difficulty(kind.type), UpgradeType::NONE);
}

// The kind of the pending headquarters task, if one is stored.
std::optional<K> PendingHeadquarterKind()
{
    const std::int64_t stored = Library::Common::Context::Store().GetLong(ConfCompetitionUtils::HeadquarterTypePref);
    for (const K type : {K::HeadquarterAttack, K::HeadquarterDef}) {
        // The plus one matches what SetHeadquarterConfCompetition writes, so a kind whose value is
        // 0 is not mistaken for no task. A number that fits neither kind also reads as no task.
        if (stored == static_cast<std::int64_t>(type) + 1) {
            return type;
        }
    }
    return std::nullopt;
}

bool OfficeOwned()
{
    return Library::Common::Context::Store().GetLong(Office::OfficeUtils::OfficePref) == 1;
}

bool NewTaskAllowed()
{
    // A pending task blocks a new one, so an unfinished task is not replaced by a level or time
    // trigger.
    return OfficeOwned() && !PendingHeadquarterKind();
}

// One draw: 0 a defence, 1 an attack.
void SetRandomHeadquarterTask()
{
    ConfCompetitionUtils::SetHeadquarterConfCompetition(Host::Random::Range(0, 2) == 0
            ? ConfCompetitionUtils::GetHeadquarterDef()
            : ConfCompetitionUtils::GetHeadquarterAttack());
}

std::int64_t Truncate(float value)
{
    // Drops the fraction instead of rounding: three wins at luck 1.0 give an experience value of
    // about 40.74, which becomes 40.
    return static_cast<std::int64_t>(value);
}

float RandomLuck()
{
    // The range must equal the total weight in LuckFactor, 390 for the listed steps plus 30 for
    // the factor 1.0. Changing one without the other shifts the odds.
    return ConfCompetitionUtils::LuckFactor(Host::Random::Range(0, 420));
}

} // namespace

const ConfCompetitionUtils::Infos& ConfCompetitionUtils::CompetitionInfos()
{
    static const Infos infos = NumberedInfos("competition");
    return infos;
}

const ConfCompetitionUtils::Infos& ConfCompetitionUtils::ConfInfos()
{
    static const Infos infos = NumberedInfos("conference");
    return infos;
}

const ConfCompetitionUtils::Infos& ConfCompetitionUtils::HeadquarterAttackInfos()
{
    static const Infos infos = NumberedInfos("headquarter_attack");
    return infos;
}

const ConfCompetitionUtils::Infos& ConfCompetitionUtils::HeadquarterDefInfos()
{
    static const Infos infos = NumberedInfos("headquarter_def");
    return infos;
}

std::vector<ConfCompetition> ConfCompetitionUtils::GetMedalCompetitions(int count)
{
    // Medal and cup events share one table of names, but their wins are counted under separate
    // kinds and so their rewards grow separately.
    return Offers(K::MedalCompetition, CompetitionInfos(), "medal", count);
}

std::vector<ConfCompetition> ConfCompetitionUtils::GetCupCompetitions(int count)
{
    return Offers(K::CupCompetition, CompetitionInfos(), "cup", count);
}

std::vector<ConfCompetition> ConfCompetitionUtils::GetListenConfs(int count)
{
    return Offers(K::ListenConf, ConfInfos(), "listen", count);
}

std::vector<ConfCompetition> ConfCompetitionUtils::GetTalkConfs(int count)
{
    return Offers(K::TalkConf, ConfInfos(), "talk", count);
}

std::int64_t ConfCompetitionUtils::GetExpBonus(K type)
{
    return ExpBonus(GetCompletedCounter(type), RandomLuck());
}

std::int64_t ConfCompetitionUtils::GetMoneyBonus(K type)
{
    return MoneyBonus(GetCompletedCounter(type), RandomLuck());
}

std::int64_t ConfCompetitionUtils::GetPopularityBonus(K type)
{
    return PopularityBonus(GetCompletedCounter(type), RandomLuck());
}

std::int64_t ConfCompetitionUtils::ExpBonus(std::int64_t completed, float luck)
{
    // The square root makes rewards grow ever more slowly. At luck 1.0 no wins give 20 and three
    // wins give 40.
    return Truncate(std::sqrt(static_cast<float>(completed) * 1.05f + 1.0f) * 20.0f * luck);
}

std::int64_t ConfCompetitionUtils::MoneyBonus(std::int64_t completed, float luck)
{
    // At luck 1.0 the first event pays 50, the second 70 (70.71 cut down) and the fourth 100, so
    // doubling the reward takes four times the count.
    return Truncate(std::sqrt(static_cast<float>(completed + 1)) * 50.0f * luck);
}

std::int64_t ConfCompetitionUtils::PopularityBonus(std::int64_t completed, float luck)
{
    return Truncate(std::sqrt(static_cast<float>(completed + 1)) * 10.0f * luck);
}

float ConfCompetitionUtils::LuckFactor(int draw)
{
    struct Step {
        int below;
        float luck;
    };
    // The limits are running totals and must stay in ascending order, because the first one above
    // the draw wins. A draw of 89 gives 0.7, 90 gives 0.75 and 390 falls through to 1.0. Over all
    // 420 draws the factor averages about 0.82.
    static constexpr Step steps[] {{90, 0.7f}, {170, 0.75f}, {240, 0.8f}, {300, 0.85f}, {350, 0.9f}, {390, 0.95f}};
    for (const Step& step : steps) {
        if (draw < step.below) {
            return step.luck;
        }
    }
    return 1.0f;
}

std::int64_t ConfCompetitionUtils::GetCompletedCounter(K type)
{
    return Library::Common::Context::Store().GetLong(KindKey(CompletedCounterPrefix, type));
}

std::int64_t ConfCompetitionUtils::GetCompletedMoney(K type)
{
    return Library::Common::Context::Store().GetLong(KindKey(CompletedMoneyPrefix, type));
}

void ConfCompetitionUtils::UpCompletedCounter(K type, std::int64_t money)
{
    // This count also feeds GetExpBonus, GetMoneyBonus, GetPopularityBonus and the difficulty, so
    // a win counted twice would make later events richer and harder.
    Library::Common::Context::Store().AppendLong(KindKey(CompletedCounterPrefix, type), 1);
    Library::Common::Context::Store().AppendLong(KindKey(CompletedMoneyPrefix, type), money);
}

const ConfCompetition* ConfCompetitionUtils::GetRequiredConfCompetition()
{
    const PlayerState::Upgrades::Upgrade* next = PlayerState::Upgrades::UpgradeUtils::GetNextUpgrade();
    // With no next upgrade nothing can be required, and the hall's lists open freely.
    return next == nullptr ? nullptr : ReqConfCompetitionContainer::Get(next->UpgradeType());
}

ConfCompetition ConfCompetitionUtils::GetHeadquarterAttack()
{
    const HeadquarterKind kind = Headquarter(K::HeadquarterAttack);
    return HeadquarterEvent(kind, RandomInfo(kind.infos));
}

ConfCompetition ConfCompetitionUtils::GetHeadquarterDef()
{
    const HeadquarterKind kind = Headquarter(K::HeadquarterDef);
    return HeadquarterEvent(kind, RandomInfo(kind.infos));
}

std::optional<ConfCompetition> ConfCompetitionUtils::GetHeadquarterConfCompetition()
{
    const std::optional<K> pending = PendingHeadquarterKind();
    if (!pending) {
        return std::nullopt;
    }
    const HeadquarterKind kind = Headquarter(*pending);
    // The stored position is 1-based, so 3 becomes index 2. Clamping keeps the array access in
    // range: a stored 0 becomes index 0 and a stored 15 becomes index 9.
    const std::int64_t position
        = Library::Utils::MathA::Clamp(Library::Common::Context::Store().GetLong(HeadquarterInfoPref) - 1, 0,
            static_cast<std::int64_t>(kind.infos.size()) - 1);
    return HeadquarterEvent(kind, kind.infos[static_cast<std::size_t>(position)]);
}

bool ConfCompetitionUtils::GetHeadquarterTask()
{
    return OfficeOwned() && PendingHeadquarterKind().has_value();
}

void ConfCompetitionUtils::SetHeadquarterConfCompetition(const std::optional<ConfCompetition>& confCompetition)
{
    // The time stamp is left alone, so the daily wait in SetNewConfCompetitionByTime runs from
    // when the last task was set, not from when it was finished.
    if (!confCompetition) {
        Library::Common::Context::Store().SetLong(HeadquarterTypePref, 0);
        Library::Common::Context::Store().SetLong(HeadquarterInfoPref, 0);
        return;
    }
    const K type = confCompetition->Type();
    // Checked before the first write, so a refused event leaves the stored task as it was.
    if (type != K::HeadquarterAttack && type != K::HeadquarterDef) {
        throw std::invalid_argument("Not a headquarters event : " + Model::ConfCompetitionTypeNames.QuotedName(type));
    }
    const Infos& infos = Headquarter(type).infos;
    // Only the position of the name is kept, not the rewards. A name not found in the table stays
    // 0, which GetHeadquarterConfCompetition reads as the first entry.
    std::int64_t info = 0;
    for (std::size_t i = 0; i < infos.size(); ++i) {
        if (infos[i].NameKey == confCompetition->NameKey()) {
            info = static_cast<std::int64_t>(i) + 1;
            break;
        }
    }
    Library::Common::Context::Store().SetLong(HeadquarterTypePref, static_cast<std::int64_t>(type) + 1);
    Library::Common::Context::Store().SetLong(HeadquarterInfoPref, info);
    Library::Common::Context::Store().SetLong(HeadquarterNewTaskTime, Host::Clock::UtcNowTicks());
}

bool ConfCompetitionUtils::SetNewConfCompetitionByLevel()
{
    // Unlike the timed variant this does not look at the clock, so a task can follow a finished
    // one at once. It still restarts the timed wait, because setting a task stamps the time.
    if (!NewTaskAllowed()) {
        return false;
    }
    SetRandomHeadquarterTask();
    return true;
}

bool ConfCompetitionUtils::SetNewConfCompetitionByTime()
{
    if (!NewTaskAllowed()) {
        return false;
    }
    // Exactly one day is still too early; the difference has to exceed it.
    if (Host::Clock::UtcNowTicks() - Library::Common::Context::Store().GetLong(HeadquarterNewTaskTime)
        <= Library::Constants::TicksPerDay) {
        return false;
    }
    Host::Log::Write(
        "[CCU] SetNewConfCompetitionByTime : ac=" + std::to_string(GetCompletedCounter(K::HeadquarterAttack))
        + "; dc=" + std::to_string(GetCompletedCounter(K::HeadquarterDef)));
    SetRandomHeadquarterTask();
    return true;
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
