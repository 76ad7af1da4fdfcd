/*
 * Chooses what a request to write a program opens by checking, in this order, the start-up
 * picture, the placed computer and the current program.
 */
#include "App/Room/RoomScene.h"

#include "App/Coding/ProgrammUtils.h"
#include "App/PlayerState/PcUpgrades/PcUpgradeUtils.h"
#include "App/Scene/SceneDialogs.h"
#include "App/Scene/SplashBlocker.h"
#include "App/View/SceneSearch.h"

namespace Quorvane::Kestravon::App::Room {

RoomScene* RoomScene::Of(const Host::Engine& engine)
{
    return View::FindInScene<RoomScene>(engine);
}

void RoomScene::StartWriteProgramm()
{
    if (View::FindInScene<Scene::SplashBlocker>(GetEngine()) != nullptr
        || PlayerState::PcUpgrades::PcUpgradeUtils::GetPc() == nullptr) {
        return;
    }
    Scene::SceneDialogs* dialogs = &Scene::SceneDialogs::Of(GetNode());
    if (Coding::ProgrammUtils::GetCurentProgramm() != nullptr) {
        dialogs->ShowPcDialog();
        return;
    }
    // This dialog can close with no program begun, so the callback asks again; the life token
    // keeps it from using dialogs that are gone.
    dialogs->ShowProgrammTypeDialog([dialogs, life = dialogs->LifeToken()](Host::Scene::Node&) {
        if (!life.expired() && Coding::ProgrammUtils::GetCurentProgramm() != nullptr) {
            dialogs->ShowPcDialog();
        }
    });
}

} // namespace Quorvane::Kestravon::App::Room
