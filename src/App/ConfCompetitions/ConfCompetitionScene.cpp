/*
 * Leads the player through the event hall, from a list button to the payout. A list opens only
 * when no required event is pending. An event then goes through ShowConfCompetition,
 * PayAndShowRules and OpenGame, each opening a dialog whose callback starts the next step. The
 * game reports to OnGameEnded, which pays a win or offers another paid try after a loss. These
 * callbacks run later, so they carry the event by value and first check that the scene is still
 * alive.
 */
#include "App/ConfCompetitions/ConfCompetitionScene.h"

#include "App/ConfCompetitions/ConfCompetitionKinds.h"
#include "App/ConfCompetitions/ConfCompetitionRewardUtils.h"
#include "App/ConfCompetitions/ConfCompetitionUtils.h"
#include "App/ConfCompetitions/EventSceneHelpers.h"
#include "App/ConfCompetitions/FallingColumns.h"
#include "App/Help/HelpScene.h"
#include "App/Office/OfficeUtils.h"
#include "App/Scene/SceneDialogs.h"
#include "Host/Controls/Button.h"
#include "Host/Engine.h"
#include "Library/FBEventController.h"

#include <string>

namespace Quorvane::Kestravon::App::ConfCompetitions {

using Model::ConfCompetition;
using Reward = ConfCompetitionRewardUtils;

namespace {

std::string Key(std::string_view key)
{
    return std::string(key);
}

} // namespace

void ConfCompetitionScene::Start()
{
    // One table wires all four buttons, so they share the null check below and a missing button
    // just goes without a handler.
    const std::pair<Host::Controls::Button*, void (ConfCompetitionScene::*)()> lists[] {
        {medalCompButton_, &ConfCompetitionScene::ShowMedalCompetitionsList},
        {cupCompButton_, &ConfCompetitionScene::ShowCupCompetitionsList},
        {listenButton_, &ConfCompetitionScene::ShowConfsListenList},
        {talkButton_, &ConfCompetitionScene::ShowConfsTalkList},
    };
    for (const auto& [button, show] : lists) {
        if (button != nullptr) {
            // The member pointer is copied into the lambda because the table is a local array,
            // gone by the time the button is pressed.
            button->OnClick.Add([this, show = show] { (this->*show)(); }, LifeToken());
        }
    }
    // Searches every root of the engine, not only this node's children. Columns that appear after
    // Start are not in the list and so are not switched off during a game.
    for (std::size_t i = 0; i < GetEngine().RootCount(); ++i) {
        for (FallingColumns* columns : GetEngine().Root(i).GetComponentsInChildren<FallingColumns>()) {
            fallingColumnses_.push_back(&columns->GetNode());
        }
    }
    // The result is ignored because no list is waiting to open here; the list methods ask again on
    // each press.
    ShowRequiredDialogIfNeeded();
    Help::HelpScene::AfterLookChosen(*this, [this] { ShowHallHelp(); });
}

void ConfCompetitionScene::ShowHallHelp()
{
    using Help::HelpType;
    static constexpr HelpType Steps[] = {HelpType::HELP_45_CC_GREETINGS, HelpType::HELP_46_CC_DESCRIPTION,
        HelpType::HELP_47_CC_CONF_DESCRIPTION, HelpType::HELP_48_CC_REQ_DESCRITION};
    auto& help = Help::HelpScene::Of(GetNode());
    for (HelpType step : Steps) {
        // ShowHelp returns true when it put the step on screen, and the loop then stops so that
        // one step shows at a time. Closing it calls this method again from the top, and steps
        // already shown are passed over: after the second closes, the third opens.
        if (help.ShowHelp(step, [this, life = LifeToken()](const Help::Help&) {
                if (!life.expired()) {
                    ShowHallHelp();
                }
            })) {
            return;
        }
    }
}

void ConfCompetitionScene::ShowMedalCompetitionsList()
{
    if (!ShowRequiredDialogIfNeeded()) {
        ShowList(ConfCompetitionUtils::GetMedalCompetitions(ConfCompetitionUtils::HallOffersCount));
    }
}

void ConfCompetitionScene::ShowCupCompetitionsList()
{
    if (!ShowRequiredDialogIfNeeded()) {
        ShowList(ConfCompetitionUtils::GetCupCompetitions(ConfCompetitionUtils::HallOffersCount));
    }
}

void ConfCompetitionScene::ShowConfsListenList()
{
    if (!ShowRequiredDialogIfNeeded()) {
        ShowList(ConfCompetitionUtils::GetListenConfs(ConfCompetitionUtils::HallOffersCount));
    }
}

void ConfCompetitionScene::ShowConfsTalkList()
{
    if (!ShowRequiredDialogIfNeeded()) {
        ShowList(ConfCompetitionUtils::GetTalkConfs(ConfCompetitionUtils::HallOffersCount));
    }
}

void ConfCompetitionScene::ShowList(std::vector<ConfCompetition> offers)
{
    Dialogs().ShowConfCompetitionListDialog(std::move(offers));
}

bool ConfCompetitionScene::ShowRequiredDialogIfNeeded()
{
    const ConfCompetition* required = ConfCompetitionUtils::GetRequiredConfCompetition();
    if (required == nullptr) {
        return false;
    }
    const auto& kind = ConfCompetitionKinds::OfRequired(required->Type());
    // The event is copied into the callback, so the later press does not depend on the required
    // pointer still being valid or still naming the same event.
    Dialogs().ShowTwoButtonsDialog(Key(kind.requiredTitleKey), std::nullopt, Key(kind.requiredTextKey),
        Library::L10n::TextArguments {required->Price()},
        WhileAlive(*this, [this, event = *required] { ShowConfCompetition(event); }), nullptr);
    return true;
}

void ConfCompetitionScene::ShowConfCompetition(const ConfCompetition& confCompetition)
{
    // Nothing is charged until the player agrees. A retry after a loss also comes through here, so
    // each try asks for the fee again.
    Dialogs().ShowTwoButtonsDialog("conf_competition_start_title", std::nullopt, "conf_competition_start_message",
        Library::L10n::TextArguments {confCompetition.Price()},
        WhileAlive(*this, [this, confCompetition] { PayAndShowRules(confCompetition); }), nullptr);
}

void ConfCompetitionScene::PayAndShowRules(const ConfCompetition& confCompetition)
{
    // The fee is taken before the rules are shown. After this point neither OpenGame nor
    // OnGameEnded gives it back, whatever the outcome.
    if (Reward::PayEntryFee(confCompetition) == Reward::EntryResult::NotEnoughMoney) {
        const auto keys = Office::OfficeUtils::GetNotEnoughMoneyKeys();
        Dialogs().ShowOneButtonDialog(Key(keys.title), Key(keys.message), nullptr);
        return;
    }
    const auto& kind = ConfCompetitionKinds::Of(confCompetition.Type());
    Dialogs().ShowOneButtonDialog(Key(kind.rulesTitleKey), Key(kind.rulesMessageKey),
        WhileAlive(*this, [this, confCompetition] { OpenGame(confCompetition); }));
}

void ConfCompetitionScene::OpenGame(const ConfCompetition& confCompetition)
{
    // Shared by the three kinds of game. It holds a life token because the dialog may report after
    // this scene has gone.
    auto ended = [this, life = LifeToken()](const ConfCompetition& played, bool won) {
        if (!life.expired()) {
            OnGameEnded(played, won);
        }
    };
    // Counterpart of the SetFallingColumnsActive(false) at the end of this method: the columns
    // start again when the game's dialog is hidden, whether it was won or lost.
    auto hidden = [this, life = LifeToken()](Host::Scene::Node&) {
        if (!life.expired()) {
            SetFallingColumnsActive(true);
        }
    };
    auto& dialogs = Dialogs();
    switch (ConfCompetitionKinds::Of(confCompetition.Type()).game) {
    case ConfCompetitionGame::Competition:
        // A competition reports a place while the conferences report a yes or no, so the place is
        // reduced here: first is a win, second or lower a loss.
        dialogs.ShowCompetitionDialog(
            confCompetition, [ended](const ConfCompetition& played, int place) { ended(played, place == 1); }, hidden);
        break;
    case ConfCompetitionGame::ListenConf:
        dialogs.ShowListenConfDialog(confCompetition, ended, hidden);
        break;
    case ConfCompetitionGame::TalkConf:
        dialogs.ShowTalkConfDialog(confCompetition, ended, hidden);
        break;
    }
    // Once the game is on screen: a game that could not open leaves the letters falling.
    SetFallingColumnsActive(false);
}

void ConfCompetitionScene::OnCompetitionCompleted(const ConfCompetition& confCompetition, int place)
{
    OnGameEnded(confCompetition, place == 1);
}

void ConfCompetitionScene::OnConfCompleted(const ConfCompetition& confCompetition, bool done)
{
    OnGameEnded(confCompetition, done);
}

void ConfCompetitionScene::OnGameEnded(const ConfCompetition& confCompetition, bool won)
{
    const auto& kind = ConfCompetitionKinds::Of(confCompetition.Type());
    if (won) {
        // The daily bonus is deliberately not used up before this call, since PayWin reads the
        // amounts while they are still doubled. The returned figures go to the win dialog, so it
        // shows what was really paid.
        const auto paid = Reward::PayWin(confCompetition);
        // Before the win dialog, which has the top panel's marks follow the award.
        Reward::GrantAward(confCompetition);
        Dialogs().ShowWinDialog(confCompetition, paid);
        return;
    }
    // A loss uses up the daily bonus of the kind too, so a retry offered below no longer pays
    // double.
    Reward::UseUpDailyBonus(confCompetition.Type());
    Dialogs().ShowTwoButtonsDialog(Key(kind.lossTitleKey), Key(kind.lossMessageKey),
        WhileAlive(*this, [this, confCompetition] { ShowConfCompetition(confCompetition); }), nullptr);
    // Only the medal and cup style of game has a losing sound and a logged failure; a lost
    // conference just shows its dialog.
    if (kind.game == ConfCompetitionGame::Competition) {
        PlayEventSound("fx_game_lose");
        FBEventController::LogEvent(
            "COMPETITION_" + Model::ConfCompetitionTypeNames.NameOf(confCompetition.Type()) + "_FAIL");
    }
}

void ConfCompetitionScene::SetFallingColumnsActive(bool active)
{
    for (Host::Scene::Node* columns : fallingColumnses_) {
        // The nodes were collected once in Start and stay in the list after they are destroyed, so
        // each is checked before use.
        if (!columns->IsDestroyed()) {
            columns->SetActive(active);
        }
    }
}

Scene::SceneDialogs& ConfCompetitionScene::Dialogs()
{
    return Scene::SceneDialogs::Of(GetNode());
}

void ConfCompetitionScene::Describe(Host::Scene::TypeBuilder<ConfCompetitionScene>& type)
{
    // A button field left unset keeps its null default, which Start accepts.
    type.Name("ConfCompetitionScene")
        .Field("medalCompButton", &ConfCompetitionScene::medalCompButton_)
        .Field("cupCompButton", &ConfCompetitionScene::cupCompButton_)
        .Field("listenButton", &ConfCompetitionScene::listenButton_)
        .Field("talkButton", &ConfCompetitionScene::talkButton_);
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
