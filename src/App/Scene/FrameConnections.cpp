/*
 * Turns requests from the frame into calls on other parts of the game and holds no state of its
 * own. Targets are found afresh on each call, from the scene or dialogs passed in. Those that may
 * be absent, such as the panel or the office, are tested and quietly skipped, so callers need not
 * know which scene has them.
 */
#include "App/Scene/FrameConnections.h"

#include "App/Coding/AutoClicker.h"
#include "App/ConfCompetitions/Competition.h"
#include "App/ConfCompetitions/ConferenceDialog.h"
#include "App/ConfCompetitions/FallingColumn.h"
#include "App/ConfCompetitions/HeadquarterScene.h"
#include "App/Help/HelpScene.h"
#include "App/Help/HelpUtils.h"
#include "App/Office/OfficeScene.h"
#include "App/Scene/CommonScene.h"
#include "App/Scene/PanelScript.h"
#include "App/Scene/SceneDialogs.h"
#include "App/Scene/UpgradeScene.h"
#include "App/View/SceneSearch.h"

namespace Quorvane::Kestravon::App::Scene {

void FrameConnections::ShowFirstPlayerView(CommonScene& scene)
{
    SceneDialogs::Of(scene.GetNode()).ShowPlayerViewDialog();
}

void FrameConnections::ShowNewLevel(CommonScene& scene, std::function<void()> onHidden)
{
    // The dialog hands its handler a node that callers of this method have no use for; the wrapper
    // drops it.
    SceneDialogs::Of(scene.GetNode()).ShowNewLevelDialog([onHidden = std::move(onHidden)](Host::Scene::Node&) {
        onHidden();
    });
}

bool FrameConnections::HelpOnScreen(const CommonScene& scene)
{
    return Help::HelpScene::Of(scene.GetNode()).ShownView() != nullptr;
}

void FrameConnections::HelpAsideWhile(const CommonScene& scene, Library::Dialogs::Dialog& dialog)
{
    Help::HelpScene::Of(scene.GetNode()).StandAsideWhile(dialog);
}

// The holder of the pointer decides how long this lasts: CommonScene keeps it in helpAside_ and
// drops it on resume.
std::shared_ptr<const void> FrameConnections::HelpAside(const CommonScene& scene)
{
    return Help::HelpScene::Of(scene.GetNode()).StandAside();
}

bool FrameConnections::EventGameOpen(const CommonScene& scene)
{
    const Host::Scene::Node& root = scene.GetNode();
    return root.GetComponentInChildren<ConfCompetitions::Competition>() != nullptr
        || root.GetComponentInChildren<ConfCompetitions::ConferenceDialog>() != nullptr;
}

bool FrameConnections::AnyTapperActive(const CommonScene& scene)
{
    return Coding::AutoClicker::AnyRunning(scene.GetEngine());
}

void FrameConnections::AnnounceHeadquarterTask(CommonScene& scene, Announce announce)
{
    // Cleared first, so that ShowHelp is asked for a step not marked as shown. With
    // OutsideHeadquarters the mark is cleared in the headquarters too, though the step is not
    // shown there. The task and the panel's marks are refreshed in either case.
    Help::HelpUtils::SetHelpShown(Help::HelpType::HELP_51_HEADQUARTER_NEW_TASK, false);
    const bool inHeadquarters = scene.GetSceneType() == SceneType::Headquarter;
    if (announce == Announce::Always || !inHeadquarters) {
        Help::HelpScene::Of(scene.GetNode()).ShowHelp(Help::HelpType::HELP_51_HEADQUARTER_NEW_TASK);
    }
    if (scene.GetSceneType() == SceneType::Headquarter) {
        if (auto* headquarters = scene.GetNode().GetComponentInChildren<ConfCompetitions::HeadquarterScene>()) {
            headquarters->UpdateTask();
        }
    }
    if (PanelScript* panel = PanelScript::Of(scene.GetNode())) {
        panel->UpdateAlert();
    }
}

void FrameConnections::ShowStartHelp(SceneDialogs& dialogs)
{
    if (UpgradeScene* room = UpgradeScene::Of(dialogs.GetEngine())) {
        room->ShowStartHelp();
    }
}

void FrameConnections::RefreshOffice(CommonScene& scene)
{
    // The type check spares a search of the scene anywhere but in the office.
    if (scene.GetSceneType() != SceneType::Office) {
        return;
    }
    if (auto* office = View::FindInScene<Office::OfficeScene>(scene.GetEngine())) {
        office->UpdatePurchasedState();
        office->UpdateWorkplacesVisibility();
    }
}

void FrameConnections::SetFallingColumns(CommonScene& scene, bool active)
{
    ConfCompetitions::FallingColumn::SetAllActive(scene.GetEngine(), active);
}

} // namespace Quorvane::Kestravon::App::Scene
