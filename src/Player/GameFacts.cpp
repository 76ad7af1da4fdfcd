/*
 * Gathers the game's present state into one plain GameFacts value. Read takes the scene from the
 * engine's roots and the rest from the game's static containers and stored data, adding up wins
 * and food portions on the way. AppsSold and GamesPublished need no engine, and the economy log
 * calls them too, so both places count alike.
 */
#include "Player/GameFacts.h"

#include "App/ConfCompetitions/ConfCompetitionUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Helpers/LevelsContainer.h"
#include "App/Office/OfficeUtils.h"
#include "App/PlayerState/Foods/FoodUtils.h"
#include "App/PlayerState/Foods/FoodsContainer.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/Scene/CommonScene.h"
#include "Host/Engine.h"
#include "Host/Scene/Node.h"

#include <algorithm>

namespace Quorvane::Kestravon::Player {

GameFacts GameFacts::Read(Host::Engine& engine)
{
    using App::PlayerState::PlayerStateContainer;
    using Type = App::ConfCompetitions::Model::ConfCompetitionType;
    GameFacts facts;
    // The scene's canvas root carries the frame and is named like the scene.
    for (std::size_t i = 0; i < engine.RootCount(); ++i) {
        // The first root that carries a CommonScene decides; if none does, the scene keeps its
        // initial value.
        if (engine.Root(i).GetComponent<App::Scene::CommonScene>() != nullptr) {
            facts.scene = engine.Root(i).Name();
            break;
        }
    }
    facts.level = App::Helpers::LevelsContainer::GetCurrentLevel().Number();
    facts.cash = PlayerStateContainer::GetCashMoney();
    facts.bank = PlayerStateContainer::GetBankMoney();
    facts.exp = PlayerStateContainer::GetExp();
    facts.food = PlayerStateContainer::GetFood();
    facts.maxFood = PlayerStateContainer::GetMaxFood();
    facts.energy = PlayerStateContainer::GetEnergy();
    facts.maxEnergy = PlayerStateContainer::GetMaxEnergy();
    facts.health = PlayerStateContainer::GetHealth();
    facts.maxHealth = PlayerStateContainer::GetMaxHealth();
    auto& data = App::DevContext::DevDataHelper();
    facts.appsSold = AppsSold();
    facts.gamesPublished = GamesPublished();
    facts.ordersInWork = static_cast<int>(data.GetOrders().size());
    using App::ConfCompetitions::ConfCompetitionUtils;
    // The kinds are listed by hand, so a new one counts only once it is added here.
    for (Type type : {Type::MedalCompetition, Type::CupCompetition, Type::TalkConf, Type::ListenConf,
             Type::HeadquarterAttack, Type::HeadquarterDef}) {
        const auto won = static_cast<int>(ConfCompetitionUtils::GetCompletedCounter(type));
        // A win goes into the total and, for two pairs of kinds, into a subtotal as well: two
        // TalkConf wins and one MedalCompetition win give eventsWon 3, conferencesWon 2 and
        // headquartersWon 0. The subtotals are therefore part of the total and must not be added
        // to it.
        facts.eventsWon += won;
        if (type == Type::TalkConf || type == Type::ListenConf) {
            facts.conferencesWon += won;
        }
        if (type == Type::HeadquarterAttack || type == Type::HeadquarterDef) {
            facts.headquartersWon += won;
        }
    }
    facts.bookcaseBought = App::PlayerState::Upgrades::UpgradeUtils::IsUpgradePurchased(
        App::PlayerState::Upgrades::UpgradeType::ROOM1_BOOKCASE_1);
    facts.officeBought = App::Office::OfficeUtils::IsOfficePurchased();
    facts.headquartersTask = ConfCompetitionUtils::GetHeadquarterTask();
    facts.rebirths = data.GetLong(PlayerStateContainer::rebirthKey);
    // Portions are added up over the foods: 2 of one and 3 of another give 5, without telling
    // which.
    for (const auto* food : App::PlayerState::Foods::FoodsContainer::GetAllFoods()) {
        facts.foodPortions += App::PlayerState::Foods::FoodUtils::GetFoodCount(*food);
    }
    // A stored number serves as the flag: above zero counts as chosen.
    facts.lookChosen = data.GetLong("PlayerViewDialogShown") > 0;
    return facts;
}

int GameFacts::AppsSold()
{
    // The apps are counted afresh on each call, so a caller sees a sale by comparing two results,
    // as EconomyLog does. Sold serves as a mark here: above zero counts as one app, whatever the
    // number.
    const auto& apps = App::DevContext::DevDataHelper().GetApps();
    return static_cast<int>(std::count_if(apps.begin(), apps.end(), [](const auto& app) { return app.Sold > 0; }));
}

int GameFacts::GamesPublished()
{
    // Games follow the same rule with Published; one still at zero is left out.
    const auto& games = App::DevContext::DevDataHelper().GetGames();
    return static_cast<int>(
        std::count_if(games.begin(), games.end(), [](const auto& game) { return game.Published > 0; }));
}

} // namespace Quorvane::Kestravon::Player
