/*
 * Leads the player through the pending headquarters task: the task message, the rules, the game,
 * then the reward or the loss message. The pending task is kept outside the scene by
 * ConfCompetitionUtils, and curentTask_ is the scene's copy, refreshed by UpdateTask. Each step
 * opens the next through a callback that first checks that the scene is still alive. When a game
 * reports its outcome the stored task is cleared and the panels are refreshed.
 */
#include "App/ConfCompetitions/HeadquarterScene.h"

#include "App/ConfCompetitions/ConfCompetitionKinds.h"
#include "App/ConfCompetitions/ConfCompetitionRewardUtils.h"
#include "App/ConfCompetitions/ConfCompetitionUtils.h"
#include "App/ConfCompetitions/EventSceneHelpers.h"
#include "App/Scene/SceneDialogs.h"
#include "Host/Controls/Button.h"
#include "Library/View/LocalizedText.h"

#include <string>

namespace Quorvane::Kestravon::App::ConfCompetitions {

using Model::ConfCompetition;
using Model::ConfCompetitionType;

void HeadquarterScene::Start()
{
    // Must come first, as the dialog opened at the end of Start depends on the task read here.
    UpdateTask();
    if (attackButton_ != nullptr) {
        attackButton_->OnClick.Add([this] { ShowHeadquarterAttackDialog(); }, LifeToken());
    }
    if (defButton_ != nullptr) {
        defButton_->OnClick.Add([this] { ShowHeadquarterDefDialog(); }, LifeToken());
    }
    // A task that is already pending announces itself without a press of its button.
    if (curentTask_) {
        ShowTaskDialog(curentTask_->Type());
    }
}

void HeadquarterScene::UpdateTask()
{
    curentTask_ = ConfCompetitionUtils::GetHeadquarterConfCompetition();
    // False for both kinds when no task is pending, which hides both panels.
    const auto pending = [this](ConfCompetitionType type) { return curentTask_ && curentTask_->Type() == type; };
    SetPanelActive(attackButton_, pending(ConfCompetitionType::HeadquarterAttack));
    SetPanelActive(defButton_, pending(ConfCompetitionType::HeadquarterDef));
    if (taskPanel_ != nullptr) {
        taskPanel_->SetActive(curentTask_.has_value());
    }
    if (noTaskPanel_ != nullptr) {
        noTaskPanel_->SetActive(!curentTask_);
    }
    if (curentTask_ && taskNameText_ != nullptr && taskDescriptionText_ != nullptr) {
        taskNameText_->SetText(curentTask_->NameKey());
        taskDescriptionText_->SetText(curentTask_->DescriptionKey());
    }
}

// Switches the button's parent, so the whole panel around it goes; a button without a parent is
// switched itself.
void HeadquarterScene::SetPanelActive(Host::Controls::Button* button, bool active)
{
    if (button == nullptr) {
        return;
    }
    Host::Scene::Node& node = button->GetNode();
    (node.Parent() != nullptr ? *node.Parent() : node).SetActive(active);
}

void HeadquarterScene::ShowHeadquarterAttackDialog()
{
    ShowTaskDialog(ConfCompetitionType::HeadquarterAttack);
}

void HeadquarterScene::ShowHeadquarterDefDialog()
{
    ShowTaskDialog(ConfCompetitionType::HeadquarterDef);
}

void HeadquarterScene::ShowTaskDialog(ConfCompetitionType type)
{
    // A button may be pressed when the task is gone or of the other kind; nothing opens then.
    if (!curentTask_ || curentTask_->Type() != type) {
        return;
    }
    // The callbacks hold their own copy, since UpdateTask may replace curentTask_ while the
    // dialogs are open. The game then still gets the task that was announced. The kind is captured
    // by reference instead, so the entry returned by Of has to outlive the dialogs.
    const ConfCompetition task = *curentTask_;
    const auto& kind = ConfCompetitionKinds::Of(type);
    Dialogs().ShowOneButtonDialog(
        std::string(kind.taskTitleKey), std::string(kind.taskMessageKey), WhileAlive(*this, [this, task, &kind] {
            Dialogs().ShowOneButtonDialog(std::string(kind.rulesTitleKey), std::string(kind.rulesMessageKey),
                WhileAlive(*this, [this, task] { OpenGame(task); }));
        }));
}

void HeadquarterScene::OpenGame(const ConfCompetition& confCompetition)
{
    // The result handlers take arguments, which WhileAlive can't pass on, so they check the token
    // themselves.
    const auto life = LifeToken();
    if (confCompetition.Type() == ConfCompetitionType::HeadquarterAttack) {
        Dialogs().ShowCompetitionDialog(
            confCompetition,
            [this, life](const ConfCompetition& played, int place) {
                if (!life.expired()) {
                    OnHeadquarterTaskCompleted(played, place);
                }
            },
            nullptr);
        return;
    }
    // Any type other than the attack is played as a listening conference.
    Dialogs().ShowListenConfDialog(
        confCompetition,
        [this, life](const ConfCompetition& played, bool done) {
            if (!life.expired()) {
                OnHeadquarterTaskCompleted(played, done);
            }
        },
        nullptr);
}

void HeadquarterScene::OnHeadquarterTaskCompleted(const ConfCompetition& confCompetition, int place)
{
    // The comparison yields a bool and so picks the other overload. An int argument always means a
    // place here: passing 1 means first place, and 0 would count as a loss.
    OnHeadquarterTaskCompleted(confCompetition, place == 1);
}

void HeadquarterScene::OnHeadquarterTaskCompleted(const ConfCompetition& confCompetition, bool done)
{
    if (done) {
        // Paid before the dialog opens, because the dialog shows the amounts that were paid.
        const auto paid = ConfCompetitionRewardUtils::PayWin(confCompetition);
        Dialogs().ShowWinDialog(confCompetition, paid);
        PlayEventSound("fx_game_win2");
    } else {
        const auto& kind = ConfCompetitionKinds::Of(confCompetition.Type());
        Dialogs().ShowOneButtonDialog(std::string(kind.lossTitleKey), std::string(kind.lossMessageKey), nullptr);
    }
    // Cleared after a win and a loss alike, and before UpdateTask, which would otherwise read the
    // same task again and offer it once more.
    ConfCompetitionUtils::SetHeadquarterConfCompetition(std::nullopt);
    UpdateTask();
}

Scene::SceneDialogs& HeadquarterScene::Dialogs()
{
    return Scene::SceneDialogs::Of(GetNode());
}

void HeadquarterScene::Describe(Host::Scene::TypeBuilder<HeadquarterScene>& type)
{
    type.Name("HeadquarterScene")
        .Field("attackButton", &HeadquarterScene::attackButton_)
        .Field("defButton", &HeadquarterScene::defButton_)
        .Field("taskPanel", &HeadquarterScene::taskPanel_)
        .Field("taskNameText", &HeadquarterScene::taskNameText_)
        .Field("taskDescriptionText", &HeadquarterScene::taskDescriptionText_)
        .Field("noTaskPanel", &HeadquarterScene::noTaskPanel_);
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
