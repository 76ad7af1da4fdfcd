/*
 * Assembles the host object that carries the game's helpers and runs the context's life on it,
 * from creation and start to loss of focus and destruction. CreateHostObject adds the components
 * to a switched-off node and activates it last; after that the static accessors reach the helpers
 * through the registered context. Start fills an empty store first, then takes the daily backup
 * and starts analytics. A redundant context takes no part in that: it counts a start and leaves
 * the store and the time-away mark alone.
 */
#include "App/DevContext.h"

#include "App/Helpers/BackupHelper.h"

#include "App/Coding/CodebaseHelper.h"

#include "App/AppConstants.h"
#include "App/Data/DevDataHelper.h"
#include "App/Helpers/GamesServicesIds.h"
#include "App/Helpers/SavingHelper.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/PlayerViewUtils.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/Scene/TimeAway.h"
#include "Host/Log.h"
#include "Library/Common/AdsHelper.h"
#include "Library/Common/AnalyticsService.h"
#include "Library/Common/DataHelperComponent.h"
#include "Library/Common/MusicPlayer.h"
#include "Library/Common/SavingHelper.h"
#include "Library/Common/SceneData.h"
#include "Library/Common/ServicesHelper.h"
#include "Library/Common/SoundPlayer.h"
#include "Library/Common/ThreadHelper.h"
#include "Library/L10n/LocaleHelper.h"
#include "Library/L10n/SystemLanguage.h"
#include "Library/Messenger.h"
#include "Library/Platform/LocalCloudStore.h"
#include "Library/Platform/LocalRewardedVideo.h"
#include "Library/Platform/StandInServices.h"

#include <stdexcept>
#include <typeinfo>

namespace Quorvane::Kestravon::App {

using Library::Common::Context;
using Library::Common::HelperComponent;

namespace {

constexpr std::int64_t InitialCash = 100;

// Looks the component up afresh on each call instead of keeping a pointer. The null result covers
// two cases: no registered context, and a host object without that component.
template <class Helper> Helper* OnHostObject()
{
    Context* context = Context::Instance();
    return context != nullptr ? context->GetNode().GetComponent<Helper>() : nullptr;
}

} // namespace

App::Helpers::SavingHelper* DevContext::GameSavingHelper()
{
    return OnHostObject<App::Helpers::SavingHelper>();
}

Coding::CodebaseHelper* DevContext::CodebaseHelper()
{
    return OnHostObject<Coding::CodebaseHelper>();
}

Data::DevDataHelper& DevContext::DevDataHelper()
{
    Library::Data::DataHelper* helper = Context::DataHelper();
    if (helper == nullptr) {
        throw std::logic_error("[DevContext] DevDataHelper : no data helper is installed");
    }
    // The class is final, so its exact type answers what a cast would, at a fraction of the cost:
    // the rules ask for the store many times a frame.
    if (typeid(*helper) != typeid(Data::DevDataHelper)) {
        throw std::bad_cast();
    }
    // Valid only because the typeid check above has ruled out other types; a static_cast to the
    // wrong class would be undefined behaviour.
    return static_cast<Data::DevDataHelper&>(*helper);
}

bool DevContext::InitValuesApplied()
{
    return DevDataHelper().GetLong(InitialValuesAppliedPref) > 0;
}

void DevContext::ApplyInitialValues()
{
    using State = PlayerState::PlayerStateContainer;
    using PlayerState::Upgrades::UpgradeUtils;
    // The upgrades are brought up to date first because the maxima read below depend on which are
    // active.
    UpgradeUtils::UpdateUpgrades();
    State::AddHealth(State::GetMaxHealth());
    State::AddFood(State::GetMaxFood());
    State::AddEnergy(State::GetMaxEnergy());
    State::AddCashMoney(InitialCash);
    UpgradeUtils::SetRoomPaidNow();
    // Marked last, so an exception in a step above leaves the new game unmarked.
    DevDataHelper().SetLong(InitialValuesAppliedPref, 1);
}

void DevContext::SendVideoAdEvent(const std::string& place, const std::string& eventName)
{
    Library::Common::AdsHelper::SendVideoAdEvent(place, eventName);
}

namespace {

// One entry in any of the five collections is enough to make the store count as used. Start
// therefore gives no starting values to a save that holds, say, one order but lacks the applied
// mark.
bool StoreIsEmpty(Data::DevDataHelper& data)
{
    return data.GetApps().empty() && data.GetGames().empty() && data.GetOrders().empty()
        && data.GetHashedLongs().empty() && data.GetHashedStrings().empty();
}

// Separates three cases: a ready service reports the activation at once, a missing one is logged
// and skipped, and one not yet initialised reports only after its initialisation succeeds.
void StartAnalytics(Host::Engine& engine)
{
    auto* analytics = Library::Common::AnalyticsService::Installed();
    if (analytics != nullptr && analytics->IsInitialized()) {
        analytics->ReportActivation();
        return;
    }
    if (analytics == nullptr) {
        Host::Log::Write("[DevContext] Start : analytics initialisation failed");
        return;
    }
    // Both callbacks may run after this function has returned, so the service and the engine they
    // capture must outlive the initialisation. The second one drives game time: false sets the
    // scale to 0 and freezes it, true sets it back to 1.
    analytics->Initialize(
        [analytics](bool succeeded) {
            if (succeeded) {
                analytics->ReportActivation();
            } else {
                Host::Log::Write("[DevContext] Start : analytics initialisation failed");
            }
        },
        [&engine](bool shown) { engine.Time().SetTimeScale(shown ? 1.0f : 0.0f); });
}

Library::Platform::StandInServices& StandInsOf(Host::Scene::Node& host)
{
    return *host.GetComponent<Library::Platform::StandInServices>();
}

// What the games-services platform knows of this game.
Library::Platform::LocalGamesPlatform::Options GamesServicesOptions()
{
    Library::Platform::LocalGamesPlatform::Options options;
    // Passed as a function because the options are built before the data helper joins the host
    // object; the name is read when the platform asks for it.
    options.playerName = [] { return PlayerState::PlayerViewUtils::GetPlayerName(); };
    for (const App::Helpers::GamesServicesIds::Row& row : App::Helpers::GamesServicesIds::Rows()) {
        const std::string id = App::Helpers::GamesServicesIds::Id(row.name);
        // The step count decides the kind: a row with 10 steps becomes an achievement of 10 steps,
        // a row with 0 a leaderboard.
        if (row.steps > 0) {
            options.achievements.push_back({id, std::string(row.titleKey), row.steps});
        } else {
            options.leaderboards.push_back({id, std::string(row.titleKey)});
        }
    }
    return options;
}

} // namespace

void DevContext::OnCreate()
{
    Context::OnCreate();
    // A redundant context is gone before its first frame, so its start is counted here.
    if (Redundant()) {
        CountStart();
    }
}

void DevContext::CountStart()
{
    Host::Services::Settings& settings = GetEngine().Settings();
    // A missing key counts as the first start and stores 1; a stored 4 becomes 5.
    settings.SetInt(
        FirstGamePlayedPref, settings.HasKey(FirstGamePlayedPref) ? settings.GetInt(FirstGamePlayedPref) + 1 : 1);
    settings.Save();
}

void DevContext::Start()
{
    Context::Start();
    if (!Redundant()) {
        Host::Engine& engine = GetEngine();
        Data::DevDataHelper& data = DevDataHelper();
        if (!InitValuesApplied() && StoreIsEmpty(data)) {
            ApplyInitialValues();
            // Sent after all the values are in, so listeners read the finished state of the new
            // game.
            Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
        }
        App::Helpers::BackupHelper::TakeDaily();
        StartAnalytics(engine);
    }
    CountStart();
}

// The flag lives in the context, not in a scene, so the first caller gets true and later scenes in
// the same run get false. A redundant context refuses without touching the flag.
bool DevContext::TakeTimeAwayOfStart()
{
    if (Redundant() || timeAwayOfStartTaken_) {
        return false;
    }
    timeAwayOfStartTaken_ = true;
    return true;
}

void DevContext::OnFocusChanged(bool hasFocus)
{
    if (!hasFocus && !Redundant()) {
        Scene::TimeAway::Mark();
    }
    Context::OnFocusChanged(hasFocus);
}

void DevContext::OnDestroy()
{
    if (!Redundant()) {
        try {
            Scene::TimeAway::Mark();
        } catch (const std::exception& error) {
            // The context must still unregister itself.
            Host::Log::Write(std::string("[DevContext] OnDestroy : ") + error.what());
        }
    }
    Context::OnDestroy();
}

Host::Scene::Node& DevContext::CreateHostObject(Host::Engine& engine)
{
    Host::Scene::Node& host = engine.CreateNode("Context");
    // Built inactive so that every helper is in place before the context's creation step.
    host.SetActive(false);
    host.AddComponent<DevContext>();
    host.AddComponent<Library::Platform::StandInServices>(GamesServicesOptions());
    host.AddComponent<Library::Common::MusicPlayer>();
    host.AddComponent<Library::Common::SoundPlayer>();
    // The factories are handed over, not called here, and look up their services through host when
    // they run. The one for AdsHelper asks for ThreadHelper, which is added further down, so it
    // relies on running after the node is complete.
    host.AddComponent<HelperComponent<Library::Common::ServicesHelper>>([&host](Host::Engine& built) {
        return std::make_unique<Library::Common::ServicesHelper>(StandInsOf(host).Games(), &built.Settings());
    });
    host.AddComponent<HelperComponent<Library::Common::SavingHelper>>([&host](Host::Engine&) {
        return std::make_unique<Library::Common::SavingHelper>(StandInsOf(host).Games(), StandInsOf(host).Cloud());
    });
    host.AddComponent<HelperComponent<Library::Common::AdsHelper>>([&host](Host::Engine& built) {
        return std::make_unique<Library::Common::AdsHelper>(StandInsOf(host).Videos(),
            built.Settings().GetString(
                Library::Common::AdsHelper::AndroidIdPref, Library::Common::AdsHelper::DefaultAndroidId),
            host.GetComponent<Library::Common::ThreadHelper>());
    });
    host.AddComponent<HelperComponent<Library::L10n::LocaleHelper>>([](Host::Engine& built) {
        return std::make_unique<Library::L10n::LocaleHelper>(Library::L10n::LocaleHelper::GameLocales(),
            built.Settings(), built.Resources(), Library::L10n::SystemLanguageUtils::FromEnvironment());
    });
    std::filesystem::path database;
    if (!engine.DataFolder().empty()) {
        database = engine.DataFolder() / Library::Common::DataHelperComponent::DatabaseFileName;
    }
    // The factory must create exactly a DevDataHelper, because the accessor of that name compares
    // the exact type and throws std::bad_cast for another helper.
    host.AddComponent<Library::Common::DataHelperComponent>(
        [] { return std::make_unique<Data::DevDataHelper>(); }, database);
    host.AddComponent<Library::Common::ThreadHelper>();
    host.AddComponent<Library::Common::SceneData>();
    host.AddComponent<App::Helpers::SavingHelper>();
    // Every screen that types code finds its texts, whichever opens first.
    host.AddComponent<Coding::CodebaseHelper>();
    host.SetActive(true);
    return host;
}

void DevContext::Describe(Host::Scene::TypeBuilder<DevContext>& type)
{
    type.Name("DevContext");
}

} // namespace Quorvane::Kestravon::App
