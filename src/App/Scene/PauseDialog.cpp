/*
 * Plays the pause sound, waits for the resume button and then ends the pause.
 */
#include "App/Scene/PauseDialog.h"

#include "App/Scene/CommonScene.h"
#include "Host/Controls/Button.h"
#include "Host/Engine.h"
#include "Library/Common/Context.h"
#include "Library/Common/SoundPlayer.h"
#include "Library/Dialogs/DialogLayoutError.h"

namespace Quorvane::Kestravon::App::Scene {

void PauseDialog::Describe(Host::Scene::TypeBuilder<PauseDialog>& type)
{
    type.Name("PauseDialog").Field("resumeButton", &PauseDialog::resumeButton_);
}

void PauseDialog::OnCreate()
{
    // Has to come first, as the next line uses the button without a null test.
    Library::Dialogs::RequireLayoutPart(*this, resumeButton_, "resumeButton");
    resumeButton_->OnClick.Add([this] { Resume(); }, LifeToken());
}

void PauseDialog::Start()
{
    if (auto* sounds = Library::Common::Context::SoundPlayer()) {
        sounds->PlaySound("ui_pause2", 1.0f);
    }
}

void PauseDialog::Resume()
{
    // Time restarts even when no scene frame is found to be told that the idle state is over.
    GetEngine().Time().SetTimeScale(1.0f);
    if (CommonScene* scene = CommonScene::Of(GetNode())) {
        scene->ChangeIdleState(false);
    }
}

} // namespace Quorvane::Kestravon::App::Scene
