/*
 * Runs what scenes have in common from one component. OnCreate starts the clock and listens for
 * three messages; Start builds the pause screen, plays the music and looks for a headquarters
 * task; Update handles the back key and counts idle time. Pop-ups go through SceneDialogs, while
 * FrameConnections answers for the tutorial, event games and tappers. The idle pause is spread
 * over idle_, timeStopped_ and helpAside_: Update stops time, ChangeIdleState switches the screen,
 * and OnDestroy gives time back if it is still held. Earnings pop-ups share a single waiting
 * routine until no dialog or tutorial step is showing.
 */
#include "App/Scene/CommonScene.h"

#include "App/Coding/ProgrammUtils.h"
#include "App/ConfCompetitions/ConfCompetitionUtils.h"
#include "App/DevContext.h"
#include "App/Help/HelpUtils.h"
#include "App/Helpers/LevelsContainer.h"
#include "App/Office/OfficeUtils.h"
#include "App/PlayerState/Recreations/RecreationUtils.h"
#include "App/PlayerState/TimeUtils.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/Scene/FrameConnections.h"
#include "App/Scene/PanelScript.h"
#include "App/Scene/PauseDialog.h"
#include "App/Scene/SceneAddresses.h"
#include "App/Scene/SceneDialogs.h"
#include "App/Scene/SceneTable.h"
#include "App/Scene/TimeAway.h"
#include "Host/Controls/Button.h"
#include "Host/Engine.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Host/Log.h"
#include "Host/Services/Platform.h"
#include "Library/Common/Context.h"
#include "Library/Common/MusicPlayer.h"
#include "Library/Common/SoundPlayer.h"
#include "Library/Data/DataHelper.h"
#include "Library/Dialogs/ThreeButtonDialog.h"
#include "Library/L10n/LocaleHelper.h"
#include "Library/L10n/TextHelper.h"
#include "Library/Messenger.h"
#include "Library/View/LocalizedImage.h"
#include "Library/View/LocalizedText.h"

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>

namespace Quorvane::Kestravon::App::Scene {
namespace {

// Listeners are registered under this text, so each name must match the broadcast one exactly.
constexpr std::string_view LevelUpMessage = "PLAYER_LEVEL_UP";
constexpr std::string_view HospitalizedMessage = "PLAYER_HOSPITALIZED";
constexpr std::string_view EarnedByGameMessage = "EARNED_BY_GAME";

} // namespace

CommonScene* CommonScene::Of(const Host::Scene::Node& node)
{
    return node.GetComponentInParent<CommonScene>();
}

void CommonScene::Describe(Host::Scene::TypeBuilder<CommonScene>& type)
{
    type.Name("CommonScene")
        .Enum("sceneType", &CommonScene::sceneType_, SceneTypeNames)
        .Field("idleTimeLimit", &CommonScene::idleTimeLimit_)
        .Field("pauseMenuLayout", &CommonScene::pauseMenuLayout_);
}

void CommonScene::OnCreate()
{
    Host::Services::Platform::KeepScreenAwake(GetEngine(), true);
    // SpentInGameTicks is 10,000,000 ticks of 100 ns, one second, the same as the interval. The
    // two change together: an interval of 2 seconds would need 20,000,000.
    InvokeRepeating([this] { SpentTimeInGame(); }, SpentInGameTimeIntervalSec, SpentInGameTimeIntervalSec);
    // The lambdas hold this, so the life token goes with each listener to tie it to the component.
    Library::Messenger::AddListener(
        LevelUpMessage, [this] { ShowNewLevelDialog(); }, LifeToken());
    Library::Messenger::AddListener(
        HospitalizedMessage, [this] { ShowHospitalizeDialog(); }, LifeToken());
    Library::Messenger::AddListener(
        EarnedByGameMessage, [this] { ShowEarnByGameDialog(); }, LifeToken());
}

void CommonScene::Start()
{
    // Idle time counts from here. Left at 0.0 when the engine's time already stands at 500, the
    // first Update would see 500 > 120 and pause at once.
    lastUi_ = GetEngine().Time().TimeSinceStart();
    // Made before SetupButtonSounds, which covers just the buttons that exist when it runs, so any
    // on the pause screen click too.
    CreatePauseMenu();
    // Zero or less means the look dialog is still owed; MenuDialog::ResetProgress writes 0 to
    // bring it back.
    if (Library::Common::Context::Store().GetLong(PlayerViewDialogShownPref) <= 0) {
        FrameConnections::ShowFirstPlayerView(*this);
    }
    SetupButtonSounds();
    if (sceneType_ == SceneType::Headquarter) {
        if (PanelScript* panel = PanelScript::Of(GetNode())) {
            panel->UpdateAlert(false);
        }
    }
    PlaySceneMusic();
    CheckHeadquarterTaskByTime();
    // A null context, or one of another class, gives a null cast, and this step is then skipped.
    if (auto* context = dynamic_cast<DevContext*>(Library::Common::Context::Instance());
        context != nullptr && context->TakeTimeAwayOfStart()) {
        TimeAway::Apply();
    }
    saveAlerts_.Check(*this);
}

void CommonScene::Update()
{
    Host::Engine& engine = GetEngine();
    if (engine.Input().BackPressed()) {
        OnBackKey();
    }
    const double now = engine.Time().TimeSinceStart();
    // A key press clears idle_ but leaves timeStopped_ alone, because time itself has not been
    // restarted here. OnDestroy therefore goes by timeStopped_ and not by idle_.
    if (engine.Input().AnyKeyDown()) {
        idle_ = false;
        lastUi_ = now;
    }
    // Reaching the limit exactly is not enough: with 120 and a last key at 30 s, nothing happens
    // at 150 s, and the pause comes on the first frame after it.
    if (idle_ || now - lastUi_ <= static_cast<double>(idleTimeLimit_)) {
        return;
    }
    // Moving lastUi_ forward gives the player the full limit again once the tapper stops.
    if (FrameConnections::AnyTapperActive(*this)) {
        lastUi_ = now;
        return;
    }
    engine.Time().SetTimeScale(0.0f);
    // Set before ChangeIdleState, which keeps the flag only if it is already true.
    timeStopped_ = true;
    ChangeIdleState(true);
}

void CommonScene::OnDestroy()
{
    // The pause belongs to this scene: a scene left while paused (the back key outside the rooms)
    // must not leave the next one without game time and without a pause screen to resume it.
    if (timeStopped_) {
        GetEngine().Time().SetTimeScale(1.0f);
    }
}

void CommonScene::OnFocusChanged(bool hasFocus)
{
    // The context marks the moment focus is lost, before the store is flushed.
    if (hasFocus) {
        TimeAway::Apply();
    }
}

void CommonScene::ChangeScene(SceneType sceneType)
{
    // Looked up before the counter is touched, so a refused type leaves the count as it was.
    const auto entry = SceneTable::Find(sceneType);
    if (!entry) {
        throw std::invalid_argument("sceneType");
    }
    auto& settings = GetEngine().Settings();
    settings.SetInt(ChangeScenesCountPref, settings.GetInt(ChangeScenesCountPref) + 1);
    GetEngine().LoadScene(std::string(entry->sceneName));
}

void CommonScene::StopFallingColumns()
{
    FrameConnections::SetFallingColumns(*this, false);
}

void CommonScene::StartFallingColumns()
{
    FrameConnections::SetFallingColumns(*this, true);
}

void CommonScene::StopWaitForShowDialog()
{
    // The flag has to go down with the routine: ShowEarnByGameDialog starts no new wait while it
    // is true.
    StopRoutine(waitForShowDialog_);
    waitForShowDialog_ = {};
    waitForShowDialogStarted_ = false;
}

void CommonScene::ChangeIdleState(bool idle)
{
    idle_ = idle;
    // This can clear the flag but not raise it. If idleness is switched on without time having
    // been stopped, it stays false and OnDestroy leaves the time scale alone.
    timeStopped_ = timeStopped_ && idle;
    // The pause screen is drawn under a tutorial step's own canvas: the step waits behind it.
    helpAside_ = idle ? FrameConnections::HelpAside(*this) : nullptr;
    if (pauseMenu_ != nullptr) {
        if (idle) {
            pauseMenu_->GetNode().SetAsLastSibling();
        }
        pauseMenu_->GetNode().SetActive(idle);
    }
}

void CommonScene::OnBackKey()
{
    // Leaving in the middle of an event's game would skip its outcome: a headquarters task could
    // be tried again, a contest's closing costs never charged.
    if (FrameConnections::EventGameOpen(*this)) {
        return;
    }
    if (!SceneTable::IsRoom(sceneType_)) {
        ChangeScene(PlayerState::Upgrades::UpgradeUtils::GetCurrentRoom().Type);
        return;
    }
    SceneDialogs* dialogs = Dialogs();
    if (closeDialogOpen_ || dialogs == nullptr) {
        return;
    }
    // Raised before the question is made, so that another back press returns above and does not
    // stack a second question.
    closeDialogOpen_ = true;
    auto& question = dialogs->ShowTwoButtonsDialog(
        "game_close_title", "game_close_text", [this] { Quit(); }, [this] { closeDialogOpen_ = false; });
    FrameConnections::HelpAsideWhile(*this, question);
    // Closed any other way, the question may be asked again.
    question.AddHiddenHandler([this](Host::Scene::Node&) { closeDialogOpen_ = false; }, nullptr, LifeToken());
}

void CommonScene::OnLanguageChanged()
{
    using Inactive = Host::Scene::Node::Inactive;
    // Inactive nodes are included because hidden dialogs would otherwise come up later in the old
    // language.
    for (auto* text : GetNode().GetComponentsInChildren<Library::View::LocalizedText>(Inactive::Include)) {
        text->UpdateText();
    }
    for (auto* image : GetNode().GetComponentsInChildren<Library::View::LocalizedImage>(Inactive::Include)) {
        image->Refresh();
    }
}

void CommonScene::ShowAboutUs()
{
    ShowWebPage();
}

void CommonScene::ShowWebPage()
{
    OpenPage(SceneAddresses::WebPage(GetEngine()));
}

void CommonScene::ShowSocialPage()
{
    const auto* locales = Library::Common::Context::LocaleHelper();
    const std::string localeKey = locales != nullptr ? locales->GetCurrentLocaleKey() : std::string();
    OpenPage(SceneAddresses::SocialPage(GetEngine(), localeKey));
}

void CommonScene::OpenPage(const std::string& address)
{
    // The browser's answer is looked at a few times a second, not waited for; a browser that
    // keeps its opener busy past the last look has taken the page.
    constexpr float LookEvery = 0.25f;
    // The first look comes before any wait, so 40 looks span 39 pauses of 0.25 s, about 9.75
    // seconds, before the routine ends without a toast.
    constexpr int Looks = 40;
    auto opened = Host::Services::Platform::OpenUrl(GetEngine(), address);
    // Held by pointer because the lambda below is not mutable: it may change the count behind a
    // pointer, but not an int captured by value.
    auto looks = std::make_shared<int>(0);
    StartRoutine(Host::Scene::Routine::Loop([this, opened, looks, address] {
        // A zero timeout only asks whether the answer is there, so the frame is not held up. The
        // waits are in real seconds, which keeps the looks going while the idle pause has stopped
        // game time.
        if (opened.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return ++*looks < Looks ? Host::Scene::Wait::RealSeconds(LookEvery) : Host::Scene::Wait::Done();
        }
        if (!opened.get()) {
            Host::Log::Write("[CommonScene] OpenPage : no browser opened " + address);
            SceneDialogs::Of(GetNode()).ShowToast("page_not_opened_message", Library::L10n::TextArguments {address});
        }
        return Host::Scene::Wait::Done();
    }));
}

void CommonScene::ShareScreenshot()
{
    const std::string text
        = Library::L10n::TextHelper::GetText("share_text") + " " + SceneAddresses::StorePage(GetEngine());
    Host::Services::Platform::Share(GetEngine(), text);
}

void CommonScene::Quit()
{
    Host::Services::Platform::Quit(GetEngine());
}

SceneDialogs* CommonScene::Dialogs() const
{
    return &SceneDialogs::Of(GetNode());
}

// Tutorial steps count as well as dialogs, so that an income pop-up does not come up over a step.
bool CommonScene::DialogOrHelpOnScreen() const
{
    const SceneDialogs* dialogs = Dialogs();
    return (dialogs != nullptr && dialogs->CheckDialogs()) || FrameConnections::HelpOnScreen(*this);
}

// Run by the timer set in OnCreate. The save alerts are checked here as well as in Start, so a
// change during play is picked up by the next run.
void CommonScene::SpentTimeInGame()
{
    PlayerState::TimeUtils::SpentTimeInGame(SpentInGameTicks);
    TimeAway::Mark();
    saveAlerts_.Check(*this);
}

void CommonScene::CreatePauseMenu()
{
    Host::Scene::Node& node = GetEngine().Layouts().Instantiate(pauseMenuLayout_, &GetNode());
    pauseMenu_ = node.GetComponent<PauseDialog>();
    // Destroyed before the throw, so a wrong layout leaves no stray node under the scene.
    if (pauseMenu_ == nullptr) {
        node.Destroy();
        throw std::runtime_error("[CommonScene] the layout \"" + pauseMenuLayout_ + "\" has no PauseDialog");
    }
    node.SetAsLastSibling();
    // Hidden from the start; ChangeIdleState switches it on.
    node.SetActive(false);
}

void CommonScene::SetupButtonSounds()
{
    for (auto* button :
        GetNode().GetComponentsInChildren<Host::Controls::Button>(Host::Scene::Node::Inactive::Include)) {
        // The handler captures nothing of the scene, so it is bound to the button's own life and
        // not to the scene's.
        button->OnDown.Add([] { Library::Common::Context::PlaySound("ui_click1"); }, button->LifeToken());
    }
}

void CommonScene::PlaySceneMusic()
{
    auto* music = Library::Common::Context::MusicPlayer();
    if (music == nullptr) {
        return;
    }
    using Channel = Library::Common::MusicPlayer::Channel;
    music->PlayMusic("devtheme", Channel::Music, 0.5f);
    // A type missing from the table still gets the theme above, but no ambient sound from here.
    if (const auto entry = SceneTable::Find(sceneType_)) {
        music->PlayMusic(std::string(entry->ambientSound), Channel::Ambient, 0.2f);
    }
}

void CommonScene::CheckHeadquarterTaskByTime()
{
    using Help::HelpType;
    if (!Help::HelpUtils::IsHelpShown(HelpType::HELP_38_ROOM_BASE_HELP_COMPLETE)) {
        return;
    }
    const SceneDialogs* dialogs = Dialogs();
    if ((dialogs != nullptr && dialogs->CheckDialogs())
        || Library::Common::Context::Store().GetLong(Office::OfficeUtils::OfficePref) != 1) {
        return;
    }
    // This call both sets a task and reports whether it did, so it comes after the guards: made
    // before them, it could set a task that is never announced.
    if (!ConfCompetitions::ConfCompetitionUtils::SetNewConfCompetitionByTime()) {
        return;
    }
    FrameConnections::AnnounceHeadquarterTask(*this, FrameConnections::Announce::Always);
}

void CommonScene::CheckHeadquarterTaskByLevel()
{
    const SceneDialogs* dialogs = Dialogs();
    if ((dialogs != nullptr && dialogs->CheckDialogs())
        || Library::Common::Context::Store().GetLong(Office::OfficeUtils::OfficePref) != 1) {
        return;
    }
    // Level 4 gives 5 % 3 = 2 and stops here; level 5 gives 6 % 3 = 0 and goes on.
    if ((Helpers::LevelsContainer::GetCurrentLevel().Number() + 1) % 3 != 0) {
        return;
    }
    // Inside the headquarters the new task is still set and displayed, but its tutorial step is
    // not shown.
    if (ConfCompetitions::ConfCompetitionUtils::SetNewConfCompetitionByLevel()) {
        FrameConnections::AnnounceHeadquarterTask(*this, FrameConnections::Announce::OutsideHeadquarters);
    }
}

void CommonScene::ShowNewLevelDialog()
{
    Host::Log::Write(
        "[CommonScene] ShowNewLevelDialog : " + std::to_string(Helpers::LevelsContainer::GetCurrentLevel().Number()));
    // The dialog may close after the scene is gone, hence the token check before this is used. The
    // task check waits for the closing because CheckHeadquarterTaskByLevel gives up while a dialog
    // is on screen.
    FrameConnections::ShowNewLevel(*this, [this, alive = LifeToken()] {
        if (!alive.expired()) {
            CheckHeadquarterTaskByLevel();
        }
    });
}

void CommonScene::ShowHospitalizeDialog()
{
    SceneDialogs* dialogs = Dialogs();
    if (dialogs == nullptr) {
        Library::Common::Context::PlaySound("fx_health_low");
        return;
    }
    auto& dialog
        = dialogs->MakeOneButtonDialog("player_hospitalized_title", std::nullopt, "player_hospitalized_message",
            Library::L10n::TextArguments {PlayerState::Recreations::RecreationUtils::GetHospitalizePrice()}, [] {});
    // The sound is tied to the dialog appearing, not to this call, since the pop-up may have to
    // wait its turn. The handler is added before queuing, so that an immediate showing is not
    // missed.
    dialog.AddShownHandler([](Host::Scene::Node&) { Library::Common::Context::PlaySound("fx_health_low"); });
    dialogs->ShowPopUpInTurn(dialog);
}

// Several messages on a busy screen share one wait: the first starts the routine and the rest
// return at waitForShowDialogStarted_. The amount due is read when the wait ends, not when the
// message came.
void CommonScene::ShowEarnByGameDialog()
{
    if (!DialogOrHelpOnScreen()) {
        ShowIncomeDialogIfDue();
        return;
    }
    if (waitForShowDialogStarted_) {
        return;
    }
    waitForShowDialogStarted_ = true;
    OpenIncomeDialogWhenFree();
}

void CommonScene::OpenIncomeDialogWhenFree()
{
    // Looks first and then again after each second of game time, so the wait stands still during
    // an idle pause.
    waitForShowDialog_ = StartRoutine(Host::Scene::Routine::Loop([this] {
        if (DialogOrHelpOnScreen()) {
            return Host::Scene::Wait::GameSeconds(1.0f);
        }
        // Lowered before the dialog opens, so earnings reported from then on can start a new wait.
        waitForShowDialogStarted_ = false;
        ShowIncomeDialogIfDue();
        return Host::Scene::Wait::Done();
    }));
}

void CommonScene::ShowIncomeDialogIfDue()
{
    // Earnings collected while this one waited (in an income dialog already open) are not
    // offered again.
    if (Coding::ProgrammUtils::GetGameEarningsDue() <= 0) {
        return;
    }
    if (SceneDialogs* dialogs = Dialogs()) {
        dialogs->ShowIncomeDialog();
    }
}

} // namespace Quorvane::Kestravon::App::Scene
