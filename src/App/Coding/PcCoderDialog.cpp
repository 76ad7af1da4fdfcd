/*
 * Runs a coding session from the first tap to the sale or publishing. Start builds the computer
 * view, connects the controls and loads the current program. Keyboard and tapper clicks then meet
 * in OnClicked, which writes code, refreshes the figures and counts the tap for CheckState to
 * charge later. UpdateState switches between the writing and the finished form, and must follow a
 * change of program or its completion. Closed tutorial steps return through OnHelpClosed, which
 * may open the next step or finish the program itself.
 */
#include "App/Coding/PcCoderDialog.h"

#include "App/Coding/AutoClicker.h"
#include "App/Coding/PcCoderScript.h"
#include "App/Coding/ProgrammSales.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/Coding/SetShown.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Help/HelpScene.h"
#include "App/Help/HelpUtils.h"
#include "App/PlayerState/PcUpgrades/PcUpgradeUtils.h"
#include "App/Scene/CommonScene.h"
#include "App/Scene/SceneDialogs.h"
#include "App/Scene/UpgradeScene.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/InputField.h"
#include "Host/Controls/Text.h"
#include "Host/Engine.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Host/Random.h"
#include "Host/Scene/Node.h"
#include "Library/Common/AdsHelper.h"
#include "Library/Common/Context.h"
#include "Library/Common/SoundPlayer.h"
#include "Library/Dialogs/DialogLayoutError.h"
#include "Library/View/ProgressBar.h"

#include <tuple>

namespace Quorvane::Kestravon::App::Coding {

using Help::HelpType;

namespace {

constexpr const char* VideoPlace = "PC_DIALOG";

} // namespace

void PcCoderDialog::Describe(Host::Scene::TypeBuilder<PcCoderDialog>& type)
{
    DescribeDialog(type.Name("PcCoderDialog"))
        .Field("appImage", &PcCoderDialog::appImage_)
        .Field("gameImage", &PcCoderDialog::gameImage_)
        .Field("nameInput", &PcCoderDialog::nameInput_)
        .Field("progressBar", &PcCoderDialog::progressBar_)
        .Field("linesCounter", &PcCoderDialog::linesCounter_)
        .Field("pcParent", &PcCoderDialog::pcParent_)
        .Field("appCompleteButton", &PcCoderDialog::appCompleteButton_)
        .Field("gameCompleteButton", &PcCoderDialog::gameCompleteButton_)
        .Field("videoButton", &PcCoderDialog::videoButton_)
        .Field("autoClickers", &PcCoderDialog::autoClickers_)
        .Field("pc1", &PcCoderDialog::pc1_)
        .Field("pc2", &PcCoderDialog::pc2_)
        .Field("pc3", &PcCoderDialog::pc3_)
        .Field("pc4", &PcCoderDialog::pc4_);
}

// These members are used later without a null check, so a layout lacking one has to be caught
// here. The tappers are not required: with an empty list the loops over them do nothing and no
// video is offered.
void PcCoderDialog::CheckLayout() const
{
    Require(appImage_, "appImage");
    Require(gameImage_, "gameImage");
    Require(nameInput_, "nameInput");
    Require(progressBar_, "progressBar");
    Require(linesCounter_, "linesCounter");
    Require(pcParent_, "pcParent");
    Require(appCompleteButton_, "appCompleteButton");
    Require(gameCompleteButton_, "gameCompleteButton");
    Require(videoButton_, "videoButton");
}

void PcCoderDialog::Start()
{
    // Set before anything that can throw, so that OnDestroy restarts the falling columns even when
    // the rest of the set-up fails.
    started_ = true;
    if (auto* frame = Scene::CommonScene::Of(GetNode())) {
        frame->StopFallingColumns();
    }
    // Read once per opening: a coding speed that changes while the dialog is open counts from the
    // next opening.
    charsPerClick_ = ProgrammUtils::GetCodingSpeed();
    nameInput_->OnEndEdit.Add([this](const std::string& text) { NameEdit(text); }, LifeToken());
    // Has to come before SetProgramm below, which prints the program's code on this view.
    CreateComputerView();
    if (Data::Programm* programm = Programm()) {
        coderScript_->PrintChars(programm->Progress);
    }
    appCompleteButton_->OnClick.Add([this] { CompleteClicked(); }, LifeToken());
    gameCompleteButton_->OnClick.Add([this] { CompleteClicked(); }, LifeToken());
    videoButton_->OnClick.Add([this] { OnVideoShown(); }, LifeToken());
    for (AutoClicker* clicker : autoClickers_) {
        clicker->OnClicked.Add([this] { OnClicked(); }, LifeToken());
    }
    // Drawn and started before the program is set: a program whose progress fails its check
    // stops the set-up there, and the dialog must still take taps and apply their energy.
    UpdateCharsPerClick();
    InvokeRepeating([this] { CheckState(); }, 0.0f, 1.0f);
    // With no current program the dialog opens empty, and the first tap brings up the program
    // choice.
    SetProgramm(ProgrammUtils::GetCurentProgramm());
    Help::HelpScene::Of(GetNode()).ShowHelp(HelpType::HELP_09_ROOM_APP_PROGRESS, HelpClosedHandler());
}

void PcCoderDialog::OnDestroy()
{
    // A dialog that was never started has not stopped the columns and has no taps to charge.
    if (!started_) {
        return;
    }
    // Taps since the last check still cost their energy, also when the game shuts down (the
    // scene goes before the store); a bare test host has no store.
    if (Library::Common::Context::DataHelper() != nullptr) {
        CheckState();
    }
    if (auto* frame = Scene::CommonScene::Of(GetNode())) {
        frame->StartFallingColumns();
    }
}

void PcCoderDialog::CreateComputerView()
{
    using PlayerState::PcUpgrades::PcType;
    // No computer, or a type without a case here, falls back to the first view. PC_3, for example,
    // takes pc3_, which is "Computers/Pc3" unless the layout names another.
    const std::string* layout = &pc1_;
    switch (PlayerState::PcUpgrades::PcUpgradeUtils::GetPcType()) {
    case PcType::PC_2:
        layout = &pc2_;
        break;
    case PcType::PC_3:
        layout = &pc3_;
        break;
    case PcType::PC_4:
        layout = &pc4_;
        break;
    case PcType::NONE:
    case PcType::PC_1:
        break;
    }
    Host::Scene::Node& view = GetEngine().Layouts().Instantiate(*layout, pcParent_);
    coderScript_ = view.GetComponent<PcCoderScript>();
    if (coderScript_ == nullptr) {
        // The view already hangs under pcParent_, so it is removed before the throw; otherwise a
        // computer that cannot be typed on would stay on screen.
        view.Destroy();
        throw Library::Dialogs::DialogLayoutError(
            "PcCoderDialog : the computer view \"" + *layout + "\" has no PcCoderScript");
    }
    coderScript_->OnKeyboardClicked.Add([this] { OnClicked(); }, LifeToken());
}

// Takes ownership, and the previous program is released, so pointers and references got from
// Programm() before this call must not be used after it. A null program clears the name, images
// and figures.
void PcCoderDialog::SetProgramm(std::unique_ptr<Data::Programm> programm)
{
    programm_.reset(std::move(programm));
    if (Data::Programm* current = Programm()) {
        nameInput_->SetText(current->Name);
        SetShown(appImage_, IsApp());
        SetShown(gameImage_, !IsApp());
        ShowProgress();
        // There is no view yet when the program is set before Start.
        if (coderScript_ != nullptr) {
            coderScript_->PrintChars(current->Progress);
        }
    } else {
        nameInput_->SetText("");
        SetShown(appImage_, false);
        SetShown(gameImage_, false);
        progressBar_->SetProgress(0.0f);
        linesCounter_->SetText("0");
    }
    UpdateState();
}

void PcCoderDialog::ShowProgress()
{
    // Precondition: a program is set, since the pointer is followed unchecked. Both callers test
    // for it first.
    Data::Programm& programm = *Programm();
    progressBar_->SetProgress(programm.Progress, programm.GetSize(), true);
    linesCounter_->SetText(std::to_string(programm.Progress));
}

bool PcCoderDialog::IsComplete()
{
    Data::Programm* programm = Programm();
    // Goes by the checked progress, not the plain field that ShowProgress draws. With a size of
    // 100, a checked progress of 99 is still open and 100 is complete; no program counts as not
    // complete.
    return programm != nullptr && programm->GetCheckedProgress() >= programm->GetSize();
}

void PcCoderDialog::UpdateCharsPerClick()
{
    // The next amount is drawn ahead and kept as two parts, so NextTapAmount can tell it before
    // the tap. It needs charsPerClick_ to be set, which is why Start reads the speed first.
    std::tie(charsPerClick1_, charsPerClick2_)
        = ProgrammUtils::TapParts(charsPerClick_, Host::Random::Range(0.2f, 0.8f));
}

void PcCoderDialog::OnClicked()
{
    Data::Programm* programm = Programm();
    if (programm == nullptr) {
        OpenProgramTypeChoice();
        return;
    }
    // A complete program takes no more code (a tapper's last step may still arrive).
    if (IsComplete()) {
        return;
    }
    // Read once, so the screen and the program get the same amount; UpdateCharsPerClick below
    // already draws the one for the following tap.
    const std::int64_t amount = NextTapAmount();
    if (coderScript_ != nullptr) {
        coderScript_->PrintChars(amount);
    }
    const bool complete = ProgrammUtils::WriteCode(*programm, amount);
    ShowProgress();
    // Only counted here: CheckState turns the count into energy once a second. The tap that
    // completes the program is counted too.
    ++unchargedTaps_;
    UpdateCharsPerClick();
    if (!complete) {
        Library::Common::Context::PlaySound("ui_keyboard_clickSHORT");
        return;
    }
    // Reached by the completing tap alone, as later ones stop at the IsComplete test above. The
    // finish button and the end of the tappers therefore come once per program.
    UpdateState();
    for (AutoClicker* clicker : autoClickers_) {
        clicker->OnProgrammFinished();
    }
    Library::Common::Context::PlaySound("fx_programfinished");
}

void PcCoderDialog::OpenProgramTypeChoice()
{
    // Taps keep arriving while the choice is open; without this flag each of them would ask for
    // another choice dialog.
    if (typeChoiceOpen_) {
        return;
    }
    typeChoiceOpen_ = true;
    auto life = LifeToken();
    Scene::SceneDialogs::Of(GetNode()).ShowProgrammTypeDialog([this, life](Host::Scene::Node&) {
        if (!life.expired()) {
            typeChoiceOpen_ = false;
            // Loads whatever is current now. If the choice was closed without a pick this is null,
            // the dialog stays empty and the next tap asks again.
            SetProgramm(ProgrammUtils::GetCurentProgramm());
        }
    });
}

void PcCoderDialog::CheckState()
{
    if (unchargedTaps_ == 0) {
        return;
    }
    const std::int64_t taps = unchargedTaps_;
    // Cleared before the charge, so a CheckState reached from within ChargeTaps finds zero and the
    // same taps are not charged twice.
    unchargedTaps_ = 0;
    ProgrammUtils::ChargeTaps(taps);
}

void PcCoderDialog::UpdateState()
{
    const bool hasProgramm = Programm() != nullptr;
    if (IsComplete()) {
        SetShown(appCompleteButton_, IsApp());
        SetShown(gameCompleteButton_, !IsApp());
        if (coderScript_ != nullptr) {
            coderScript_->SetCompleted(true);
        }
        for (AutoClicker* clicker : autoClickers_) {
            clicker->UpdateState(false);
        }
        SetShown(videoButton_, false);
        // For an app the completion step goes first, and OnHelpClosed carries on from there with
        // the same name check. When the step is not shown, or the program is a game, the finish
        // step follows directly, provided the name is valid.
        if (IsApp()
            && Help::HelpScene::Of(GetNode()).ShowHelp(HelpType::HELP_11_ROOM_APP_COMPLETE, HelpClosedHandler())) {
            return;
        }
        if (ValidateName(false)) {
            ShowPressFinishHelp();
        }
        return;
    }
    SetShown(appCompleteButton_, false);
    SetShown(gameCompleteButton_, false);
    if (coderScript_ != nullptr) {
        coderScript_->SetCompleted(false);
    }
    // Tappers only write into a program: without one they would keep opening the type choice.
    bool offerVideo = !autoClickers_.empty();
    for (AutoClicker* clicker : autoClickers_) {
        offerVideo = clicker->UpdateState(hasProgramm);
    }
    SetShown(videoButton_, offerVideo);
}

void PcCoderDialog::ShowPressFinishHelp()
{
    Help::HelpScene::Of(GetNode()).ShowHelp(
        IsApp() ? HelpType::HELP_12_ROOM_PRESS_SELL_APP : HelpType::HELP_19_ROOM_PRESS_PUBLISH_GAME,
        HelpClosedHandler());
}

void PcCoderDialog::NameEdit(const std::string& text)
{
    Data::Programm* programm = Programm();
    if (programm == nullptr) {
        return;
    }
    // The name is stored even when ValidateName rejects it; a missing or duplicate name holds back
    // only the finish, not the typing. Correcting the name of a complete program brings up the
    // finish step that UpdateState had withheld.
    programm->Name = text;
    DevContext::DevDataHelper().SaveProgramm(*programm);
    if (ValidateName(false) && IsComplete()) {
        ShowPressFinishHelp();
    }
}

bool PcCoderDialog::ValidateName(bool dialogAllowed)
{
    Data::Programm* programm = Programm();
    if (programm == nullptr) {
        return false;
    }
    const std::string_view problem = ProgrammUtils::NameProblem(*programm);
    if (problem.empty()) {
        return true;
    }
    if (dialogAllowed) {
        Scene::SceneDialogs::Of(GetNode()).ShowOneButtonDialog("program_error", std::string(problem), {});
    }
    return false;
}

void PcCoderDialog::CompleteClicked()
{
    // IsComplete also rules out a null program, which the casts below rely on. This is the place
    // where a bad name is explained in a message; the other checks are silent.
    if (!IsComplete() || !ValidateName(true)) {
        return;
    }
    auto& dialogs = Scene::SceneDialogs::Of(GetNode());
    if (auto* app = dynamic_cast<Data::App*>(programm_.get())) {
        dialogs.ShowAppCompleteDialog({}, *app);
        Hide();
        return;
    }
    // The reference cast throws std::bad_cast for a program that is neither an app nor a game.
    auto& game = dynamic_cast<Data::Game&>(*programm_.get());
    auto life = LifeToken();
    dialogs.ShowTwoButtonsDialog("game_publish_title", Library::L10n::TextArguments {game.Name},
        "game_publish_messages", Library::L10n::TextArguments {ProgrammUtils::GetGameEarnings(game)},
        [this, life] {
            // The answer may come after this dialog is gone, so the token is tested before any
            // member is touched.
            if (!life.expired()) {
                PublishGame();
            }
        },
        {});
}

void PcCoderDialog::PublishGame()
{
    auto* game = dynamic_cast<Data::Game*>(programm_.get());
    // The program is looked at again because time has passed since the question: it may have been
    // replaced, and a game already published must not go out twice.
    if (game == nullptr || game->Published > 0) {
        return;
    }
    // The room leads on from the published game (its food and energy, then out to the shop); the
    // coding dialog is gone by the time the step closes.
    auto roomLeadsOn = [&engine = GetEngine()](const Help::Help& help) {
        if (auto* room = Scene::UpgradeScene::Of(engine)) {
            room->OnHelpClosed(help);
        }
    };
    if (!Help::HelpUtils::IsHelpShown(HelpType::HELP_21_ROOM_FOOD_ENERGY_DESCRIPTION)
        && !Help::HelpScene::Of(GetNode()).ShowHelp(HelpType::HELP_20_ROOM_GAME_PUBLISHED, roomLeadsOn)) {
        Scene::SceneDialogs::Of(GetNode()).ShowOneButtonDialog("game_published_title", "game_published_message", {});
    }
    ProgrammSales::PublishGame(*game);
    Hide();
}

void PcCoderDialog::PlayVideo()
{
    Library::Common::AdsHelper::SendVideoAdEvent(VideoPlace, "VIDEO_QUESTION_OPENED");
    // One token covers two waits, the answer and then the video. The dialog can go during either,
    // so the reward checks it last, while the events are sent regardless. Without an ads helper a
    // yes has no further effect.
    auto life = LifeToken();
    Scene::SceneDialogs::Of(GetNode()).ShowTwoButtonsDialog(
        "pc_dialog_play_video_title", "pc_dialog_video_message",
        [this, life] {
            Library::Common::AdsHelper::SendVideoAdEvent(VideoPlace, "VIDEO_QUESTION_ANSWERED_YES");
            if (auto* ads = Library::Common::Context::AdsHelper()) {
                ads->PlayVideo(VideoPlace, [this, life] {
                    if (!life.expired()) {
                        OnVideoShown();
                    }
                });
            }
        },
        [] { Library::Common::AdsHelper::SendVideoAdEvent(VideoPlace, "VIDEO_QUESTION_ANSWERED_NO"); });
}

void PcCoderDialog::OnVideoShown()
{
    SetShown(videoButton_, false);
    for (AutoClicker* clicker : autoClickers_) {
        clicker->OnVideoShown();
    }
}

void PcCoderDialog::DeferredHelp()
{
    Data::Programm* programm = Programm();
    // A hidden video button means there is nothing to advertise, so the polling ends for good. A
    // missing program or a size of zero, below, only skips this round and also keeps the division
    // valid.
    if (!videoButton_->GetNode().ActiveSelf()) {
        StopRoutine(deferredHelp_);
        return;
    }
    if (programm == nullptr || programm->GetSize() <= 0) {
        return;
    }
    // The casts keep the fraction, as whole numbers would give 0 until the program is full. At 50
    // of 100 it waits, at 51 of 100 it goes on. The routine stops before the step is shown, so the
    // step is tried once and not every second.
    if (static_cast<float>(programm->Progress) / static_cast<float>(programm->GetSize()) > 0.5f) {
        StopRoutine(deferredHelp_);
        Help::HelpScene::Of(GetNode()).ShowHelp(
            HelpType::HELP_09_1_ROOM_APP_PROGRESS_ADS, [this, life = LifeToken()](const Help::Help&) {
                if (!life.expired()) {
                    PlayVideo();
                }
            });
    }
}

Help::HelpCloseHandler PcCoderDialog::HelpClosedHandler()
{
    return [this, life = LifeToken()](const Help::Help& help) {
        if (!life.expired()) {
            OnHelpClosed(help);
        }
    };
}

void PcCoderDialog::OnHelpClosed(const Help::Help& help)
{
    switch (help.Type) {
    case HelpType::HELP_09_ROOM_APP_PROGRESS:
        // Polling for the video hint begins only when this first step has been closed, so the two
        // do not compete.
        deferredHelp_ = InvokeRepeating([this] { DeferredHelp(); }, 0.0f, 1.0f);
        break;
    case HelpType::HELP_11_ROOM_APP_COMPLETE:
        if (ValidateName(false)) {
            ShowPressFinishHelp();
        }
        break;
    case HelpType::HELP_12_ROOM_PRESS_SELL_APP:
    case HelpType::HELP_19_ROOM_PRESS_PUBLISH_GAME:
        // Closing the step does the same as pressing the finish button, including the checks for
        // completeness and name.
        CompleteClicked();
        break;
    default:
        break;
    }
}

} // namespace Quorvane::Kestravon::App::Coding
