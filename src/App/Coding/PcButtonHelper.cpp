/*
 * Turns a press on the room's computer into the right dialog. OnPointerDown filters repeats,
 * clicks, blocks the button for a moment and then lets OpenCodingDialog choose between the
 * computer and the program choice. Two counters and the button's interactable state together hold
 * off a second press.
 */
#include "App/Coding/PcButtonHelper.h"

#include "App/Coding/ProgrammUtils.h"
#include "App/PlayerState/PcUpgrades/PcUpgradeUtils.h"
#include "App/Scene/SceneDialogs.h"
#include "Host/Controls/Button.h"
#include "Host/Scene/Node.h"
#include "Library/Common/Context.h"
#include "Library/Common/SoundPlayer.h"

namespace Quorvane::Kestravon::App::Coding {

void PcButtonHelper::OnCreate()
{
    button_ = GetNode().GetComponent<Host::Controls::Button>();
    if (button_ != nullptr) {
        button_->OnDown.Add([this] { OnPointerDown(); }, LifeToken());
    }
}

void PcButtonHelper::OnPointerDown()
{
    // The counters differ while an accepted press is in its pause: the first press makes them 1
    // and 0, and the routine brings them back to 1 and 1.
    if (inTuch_ != outTuch_) {
        return;
    }
    if (auto* sounds = Library::Common::Context::SoundPlayer()) {
        sounds->PlaySound("ui_click1", 1.0f);
    }
    if (button_ != nullptr) {
        button_->SetInteractable(false);
    }
    // Started before the check for a computer, so the button comes back to life also when the
    // press opens nothing.
    StartRoutine(Host::Scene::Routine::Steps({
        [] { return Host::Scene::Wait::RealSeconds(PressPause); },
        [this] {
            if (button_ != nullptr) {
                button_->SetInteractable(true);
            }
            outTuch_ = inTuch_;
            return Host::Scene::Wait::Done();
        },
    }));
    if (PlayerState::PcUpgrades::PcUpgradeUtils::GetPc() == nullptr) {
        return;
    }
    OpenCodingDialog();
    ++inTuch_;
}

void PcButtonHelper::OpenCodingDialog()
{
    auto& dialogs = Scene::SceneDialogs::Of(GetNode());
    if (ProgrammUtils::GetCurentProgramm() != nullptr) {
        dialogs.ShowPcDialog();
        return;
    }
    auto life = LifeToken();
    dialogs.ShowProgrammTypeDialog([this, life](Host::Scene::Node&) {
        // The choice can be closed without picking a program, or after this component is gone;
        // neither leads on to the computer.
        if (life.expired() || ProgrammUtils::GetCurentProgramm() == nullptr) {
            return;
        }
        Scene::SceneDialogs::Of(GetNode()).ShowPcDialog();
    });
}

} // namespace Quorvane::Kestravon::App::Coding
