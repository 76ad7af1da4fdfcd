/*
 * Shows the player's state on the panel and reacts when food or energy runs out. Start connects
 * the buttons, listens for state and view messages, starts the one-second CheckStats clock and
 * then fills the panel without animation. An empty bar leads from CheckStats to PlayRestoreVideo,
 * whose yes answer stores the chosen bar in restoreVideo_ and plays an ad. The ad's callback
 * reaches OnVideoShown, which refills that bar and broadcasts the state change that brings
 * UpdateProgress back in.
 */
#include "App/Scene/PanelScript.h"
#include "App/AppConstants.h"
#include "Library/Data/PastDamage.h"

#include "App/Coding/ProgrammUtils.h"
#include "App/ConfCompetitions/ConfCompetitionUtils.h"
#include "App/DevContext.h"
#include "App/Helpers/LevelsContainer.h"
#include "App/Office/OfficeUtils.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/PlayerViewUtils.h"
#include "App/Scene/CommonScene.h"
#include "App/Scene/SceneDialogs.h"
#include "App/View/LocationButtonsParent.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/Text.h"
#include "Library/Common/AdsHelper.h"
#include "Library/Common/Context.h"
#include "Library/Common/SoundPlayer.h"
#include "Library/Data/DataHelper.h"
#include "Library/FBEventController.h"
#include "Library/Messenger.h"
#include "Library/View/CounterText.h"
#include "Library/View/ProgressBar.h"

namespace Quorvane::Kestravon::App::Scene {
namespace {

using PlayerState::PlayerStateContainer;

// Start registers UpdatePlayerIcons under this text, so a sender has to broadcast exactly the same
// one.
constexpr std::string_view ViewChangedMessage = "PLAYER_VIEW_CHANGED";
constexpr std::int64_t RebirthCash = PlayerStateContainer::RebirthCashMoney;

// The place and texts of each restore video's question.
struct RestoreVideoText {
    // Names the video both in the question events and in the PlayVideo call.
    const char* place;
    const char* titleKey;
    const char* messageKey;
};

} // namespace

PanelScript* PanelScript::Of(const Host::Scene::Node& node)
{
    const CommonScene* scene = CommonScene::Of(node);
    // The search starts at the scene's own node, not at the given one, so the caller may be
    // anywhere in the scene.
    return scene != nullptr ? scene->GetNode().GetComponentInChildren<PanelScript>() : nullptr;
}

// Pairs each member pointer with its field name. The pointers start as nullptr and none is
// required here, so the methods below test them before use.
void PanelScript::Describe(Host::Scene::TypeBuilder<PanelScript>& type)
{
    type.Name("PanelScript")
        .Field("userIcon", &PanelScript::userIcon_)
        .Field("userBack", &PanelScript::userBack_)
        .Field("userBackButton", &PanelScript::userBackButton_)
        .Field("userFrame", &PanelScript::userFrame_)
        .Field("rebirthRateText", &PanelScript::rebirthRateText_)
        .Field("levelText", &PanelScript::levelText_)
        .Field("intBar", &PanelScript::intBar_)
        .Field("healthBar", &PanelScript::healthBar_)
        .Field("foodBar", &PanelScript::foodBar_)
        .Field("energyBar", &PanelScript::energyBar_)
        .Field("moneyText", &PanelScript::moneyText_)
        .Field("popularityText", &PanelScript::popularityText_)
        .Field("menuButton", &PanelScript::menuButton_)
        .Field("locationButton", &PanelScript::locationButton_)
        .Field("rebirthButton", &PanelScript::rebirthButton_)
        .Field("locationButtonsParent", &PanelScript::locationButtonsParent_)
        .Field("locationButtons", &PanelScript::locationButtons_)
        .Field("alertIcon", &PanelScript::alertIcon_)
        .Field("alertWarIcon", &PanelScript::alertWarIcon_)
        .Field("alertConfIcon", &PanelScript::alertConfIcon_)
        .Field("alertOfficeIcon", &PanelScript::alertOfficeIcon_)
        .Field("alertOrderOfficeIcon", &PanelScript::alertOrderOfficeIcon_);
}

void PanelScript::Start()
{
    if (menuButton_ != nullptr) {
        // The handlers capture a bare this, so each one is registered together with the
        // component's life token.
        menuButton_->OnClick.Add([this] { ShowMenu(); }, LifeToken());
    }
    if (locationButton_ != nullptr) {
        locationButton_->OnClick.Add([this] { ToggleLocations(); }, LifeToken());
    }
    if (userBackButton_ != nullptr) {
        userBackButton_->OnClick.Add([this] { ShowStats(); }, LifeToken());
    }
    if (rebirthButton_ != nullptr) {
        rebirthButton_->OnClick.Add([this] { RebirthDialog(); }, LifeToken());
    }
    // Has to come before the UpdateAlert call below, which compares sceneType_ with Office.
    // Without a scene frame the default Room1 stays.
    if (const CommonScene* scene = CommonScene::Of(GetNode())) {
        sceneType_ = scene->GetSceneType();
    }
    Library::Messenger::AddListener(
        AppConstants::MessagePlayerStateChanged, [this] { UpdateProgress(); }, LifeToken());
    Library::Messenger::AddListener(
        ViewChangedMessage, [this] { UpdatePlayerIcons(); }, LifeToken());
    InvokeRepeating([this] { CheckStats(); }, 0.0f, 1.0f);
    // A damaged value is reset when read; the panel shows the reset value and its alarms run.
    Library::Data::GoOnPastDamage("PanelScript", [this] {
        UpdatePlayerIcons();
        UpdateAlert();
        UpdateProgress(false);
        if (rebirthButton_ != nullptr) {
            // The button shows only while the stored office value is above zero. It is read here
            // and not in the update methods.
            rebirthButton_->GetNode().SetActive(
                Library::Common::Context::Store().GetLong(Office::OfficeUtils::OfficePref) > 0);
        }
    });
}

void PanelScript::UpdatePlayerIcons()
{
    if (userIcon_ != nullptr) {
        userIcon_->picture = "PlayerView/" + PlayerState::PlayerViewUtils::GetPlayerIcon();
    }
    if (userBack_ != nullptr) {
        userBack_->picture = "PlayerView/" + PlayerState::PlayerViewUtils::GetPlayerBack();
    }
    if (rebirthRateText_ != nullptr) {
        const double rate = Coding::ProgrammUtils::GetRebirthRate();
        // The cast drops the fraction and a rate of 1 or less shows no text: 2.0 gives "x2", 1.0
        // gives an empty label.
        rebirthRateText_->SetText(rate > 1.0 ? "x" + std::to_string(static_cast<long long>(rate)) : std::string());
    }
    if (userFrame_ != nullptr) {
        userFrame_->SetActive(true);
    }
}

void PanelScript::UpdateProgress(bool animated)
{
    if (levelText_ != nullptr) {
        levelText_->SetText(std::to_string(Helpers::LevelsContainer::GetCurrentLevel().Number()));
    }
    food_ = PlayerStateContainer::GetFoodPercent();
    const std::pair<Library::View::ProgressBar*, float> bars[] = {
        {intBar_, PlayerStateContainer::GetExpPercent()},
        {healthBar_, PlayerStateContainer::GetHealthPercent()},
        {foodBar_, food_},
        {energyBar_, PlayerStateContainer::GetEnergyPercent()},
    };
    for (const auto& [bar, fraction] : bars) {
        if (bar != nullptr) {
            bar->SetProgress(fraction);
        }
    }
    // The clock refreshes the panel every second: a counter already running to the same
    // value keeps its pace instead of starting over.
    const std::pair<Library::View::CounterText*, std::int64_t> counters[] = {
        {moneyText_, PlayerStateContainer::GetCashMoney()},
        {popularityText_, PlayerStateContainer::GetPopularity()},
    };
    for (const auto& [counter, value] : counters) {
        // With animation, cash of 500 on a counter already heading for 500 is left alone. Without
        // animation the value is set even when equal, so a counter still running is told to show
        // 500 at once.
        if (counter != nullptr && (!animated || counter->GetRealValue() != value)) {
            counter->SetRealValue(value, animated);
        }
    }
}

// Here the caller decides about the war mark, and the headquarters task is not asked for. Office
// orders play no part in the general mark, and the conference and office marks keep the state they
// had.
void PanelScript::UpdateAlert(bool flag)
{
    const bool required = ConfCompetitions::ConfCompetitionUtils::GetRequiredConfCompetition() != nullptr;
    ShowMark(alertIcon_, flag || required);
    ShowMark(alertWarIcon_, flag);
}

void PanelScript::UpdateAlert()
{
    const bool task = ConfCompetitions::ConfCompetitionUtils::GetHeadquarterTask();
    const bool order = Office::OfficeUtils::HasOrderToSell();
    const bool required = ConfCompetitions::ConfCompetitionUtils::GetRequiredConfCompetition() != nullptr;
    ShowMark(alertIcon_, order || task || required);
    ShowMark(alertWarIcon_, task);
    ShowMark(alertConfIcon_, required);
    ShowMark(alertOfficeIcon_, order);
    // In other scenes this mark is left as it is, neither shown nor hidden.
    if (sceneType_ == SceneType::Office) {
        ShowMark(alertOrderOfficeIcon_, order);
    }
}

void PanelScript::ShowMark(Host::Scene::Node* mark, bool shown)
{
    if (mark != nullptr) {
        mark->SetActive(shown);
    }
}

// Asks twice before the rebirth, the second question opening from the yes of the first. Nothing
// changes until the second yes, and each no handler is empty.
void PanelScript::RebirthDialog()
{
    SceneDialogs* dialogs = Dialogs();
    if (dialogs == nullptr) {
        return;
    }
    const Library::L10n::TextArguments rate {"x2"};
    dialogs->ShowTwoButtonsDialog(
        "", std::nullopt, "rebirth_title", rate,
        [this, rate] {
            SceneDialogs* again = Dialogs();
            if (again == nullptr) {
                return;
            }
            again->ShowTwoButtonsDialog(
                "", std::nullopt, "rebirth_qualification_title", rate,
                [this] {
                    // Cash is read at the last yes, not when the first question opened, so money
                    // spent or earned in between counts. Exactly RebirthCash is enough.
                    if (PlayerStateContainer::GetCashMoney() >= RebirthCash) {
                        PlayerStateContainer::RebirthGame(GetEngine());
                    } else if (SceneDialogs* last = Dialogs()) {
                        last->ShowOneButtonDialog("no_enough_money_title", "no_enough_money_message", [] {});
                    }
                },
                [] {});
        },
        [] {});
}

void PanelScript::PlayVideoFood()
{
    PlayRestoreVideo(RestoreVideo::Food);
}

void PanelScript::PlayVideoEnergy()
{
    PlayRestoreVideo(RestoreVideo::Energy);
}

void PanelScript::PlayRestoreVideo(RestoreVideo video)
{
    // Only Food is compared, so anything else would take the energy texts. The two callers pass
    // Food or Energy.
    const RestoreVideoText text = video == RestoreVideo::Food
        ? RestoreVideoText {"RESTORE_FOOD", "food_dialog_play_video_title", "food_dialog_video_message"}
        : RestoreVideoText {"RESTORE_ENERGY", "energy_dialog_play_video_title", "energy_dialog_video_message"};
    DevContext::SendVideoAdEvent(text.place, "VIDEO_QUESTION_OPENED");
    SceneDialogs* dialogs = Dialogs();
    if (dialogs == nullptr) {
        return;
    }
    // The answer handlers run after this method has returned, so they carry their own copy of the
    // name.
    const std::string place = text.place;
    dialogs->ShowTwoButtonsDialog(
        text.titleKey, text.messageKey,
        [this, video, place] {
            // Set on yes rather than when the question opens, so a declined question leaves no bar
            // waiting for a refill.
            restoreVideo_ = video;
            DevContext::SendVideoAdEvent(place, "VIDEO_QUESTION_ANSWERED_YES");
            if (auto* ads = Library::Common::Context::AdsHelper()) {
                // The ad may end after the panel is gone. The weak token lets the callback find
                // that out before it touches this.
                std::weak_ptr<const void> alive = LifeToken();
                ads->PlayVideo(place, [this, alive] {
                    if (!alive.expired()) {
                        OnVideoShown();
                    }
                });
            }
        },
        [place] { DevContext::SendVideoAdEvent(place, "VIDEO_QUESTION_ANSWERED_NO"); });
}

void PanelScript::OnVideoShown()
{
    if (restoreVideo_ == RestoreVideo::Energy) {
        PlayerStateContainer::AddEnergy(PlayerStateContainer::GetMaxEnergy());
    }
    if (restoreVideo_ == RestoreVideo::Food) {
        PlayerStateContainer::AddFood(PlayerStateContainer::GetMaxFood());
    }
    // Cleared so that another call without a new yes refills nothing. The broadcast below then
    // redraws the bars through the listener added in Start.
    restoreVideo_ = RestoreVideo::None;
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
}

void PanelScript::CheckStats()
{
    energy_ = static_cast<float>(PlayerStateContainer::GetEnergy());
    const SceneDialogs* dialogs = Dialogs();
    // When this answers true, the pass ends before the alarm flags are read or changed, so an
    // alarm that is due waits for a later second.
    if (dialogs != nullptr && dialogs->CheckDialogs()) {
        return;
    }
    auto& store = Library::Common::Context::Store();
    if (PlayerStateContainer::GetFoodPercent() == 0.0f) {
        // Logged on each pass that finds the bar empty. Only the sound and the question below are
        // held to once by the flag.
        FBEventController::LogEvent("NO_FOOD");
        if (store.GetLong(HealthAlarmPlayed) == 0) {
            Library::Common::Context::PlaySound("fx_rest");
            // Kept in the store rather than in a member, so a panel made for another scene does
            // not repeat the alarm for the same empty bar.
            store.SetLong(HealthAlarmPlayed, 1);
            PlayVideoFood();
        }
    } else if (store.GetLong(HealthAlarmPlayed) == 1) {
        // Food is above zero again, so the next time it runs out gives a new alarm. Testing for 1
        // first avoids a write every second.
        store.SetLong(HealthAlarmPlayed, 0);
    }
    // Same steps as for food, but tested on the amount read at the top of this pass instead of a
    // percentage.
    if (energy_ == 0.0f) {
        FBEventController::LogEvent("NO_ENERGY");
        if (store.GetLong(EnergyAlarmPlayed) == 0) {
            Library::Common::Context::PlaySound("fx_sleep1");
            store.SetLong(EnergyAlarmPlayed, 1);
            PlayVideoEnergy();
        }
    } else if (store.GetLong(EnergyAlarmPlayed) == 1) {
        store.SetLong(EnergyAlarmPlayed, 0);
    }
}

SceneDialogs* PanelScript::Dialogs() const
{
    return &SceneDialogs::Of(GetNode());
}

void PanelScript::ToggleLocations()
{
    // The sliding row knows its own state and is asked first; the parent node answers only when
    // there is no row. With neither, this counts as hidden.
    const bool shown = locationButtons_ != nullptr
        ? locationButtons_->Visible()
        : locationButtonsParent_ != nullptr && locationButtonsParent_->ActiveSelf();
    SetLocationsShown(!shown);
}

void PanelScript::ShowLocations()
{
    SetLocationsShown(true);
}

void PanelScript::SetLocationsShown(bool wanted)
{
    bool shown = wanted;
    if (locationButtons_ != nullptr) {
        // The row may refuse to open (the first room before the first game is out).
        locationButtons_->SetVisible(wanted);
        // Read back after the request so that the parent node follows what really happened: if
        // true was wanted and the row refused, shown becomes false and the node is switched off
        // too.
        shown = locationButtons_->Visible();
    }
    if (locationButtonsParent_ != nullptr) {
        locationButtonsParent_->SetActive(shown);
    }
}

void PanelScript::ShowMenu()
{
    if (SceneDialogs* dialogs = Dialogs()) {
        dialogs->ShowMenuDialog();
    }
}

void PanelScript::ShowStats()
{
    if (SceneDialogs* dialogs = Dialogs()) {
        dialogs->ShowStatsDialog();
    }
}

} // namespace Quorvane::Kestravon::App::Scene
