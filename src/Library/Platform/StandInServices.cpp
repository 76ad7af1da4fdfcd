#include "Library/Platform/StandInServices.h"

#include "Host/Engine.h"
#include "Library/Common/HelperComponent.h"
#include "Library/Common/ThreadHelper.h"
#include "Library/Platform/LocalAnalytics.h"
#include "Library/Platform/LocalCloudStore.h"
#include "Library/Platform/LocalRewardedVideo.h"
#include "Library/Platform/StandInScreens.h"

namespace Quorvane::Kestravon::Library::Platform {

StandInServices::StandInServices(LocalGamesPlatform::Options games)
    : gamesOptions_(std::move(games))
{
}

// Copies the options alone; the copy's services stay null until its own OnCreate makes them.
StandInServices::StandInServices(const StandInServices& other)
    : Host::Scene::ComponentOf<StandInServices>(other)
    , gamesOptions_(other.gamesOptions_)
{
}

StandInServices::~StandInServices()
{
    // A service installed by someone else is left in place. The null test matters too: with
    // nothing installed and nothing made, both pointers are null and compare equal.
    if (Common::AnalyticsService::Installed() == analytics_.get() && analytics_) {
        Common::AnalyticsService::Install(nullptr);
    }
}

std::filesystem::path StandInServices::StateFile(const char* name) const
{
    const std::filesystem::path& folder = GetEngine().DataFolder();
    // An empty folder must give an empty path: joined with the name, it would become a relative
    // path such as "cloud_store.json" in the working directory.
    return folder.empty() ? std::filesystem::path() : folder / name;
}

// Answers come on a later turn of the main thread, as a platform's would.
void StandInServices::Post(std::function<void()> action)
{
    if (auto* queue = GetNode().GetComponent<Common::ThreadHelper>()) {
        queue->Enqueue(std::move(action));
    } else {
        // Without a ThreadHelper on the node the action runs at once, inside the caller's own
        // call.
        action();
    }
}

void StandInServices::OnCreate()
{
    if (Common::IsOnRedundantContext(GetNode())) {
        return;
    }
    Host::Engine& engine = GetEngine();
    const Host::Services::Settings& settings = engine.Settings();
    auto post = [this](std::function<void()> action) { Post(std::move(action)); };

    // A copy is changed, so gamesOptions_ stays as constructed for components copied from this
    // one.
    LocalGamesPlatform::Options games = gamesOptions_;
    // Unset settings give working services: availability defaults to 1, refusals and failures to
    // 0.
    games.available = settings.GetInt(GamesAvailablePref, 1) != 0;
    games.refuseSignIn = settings.GetInt(SignInRefusedPref, 0) != 0;
    games_
        = std::make_unique<LocalGamesPlatform>(std::move(games), StandInStateFile(StateFile(GamesStateFileName)), post);
    games_->SetScreenPresenter([&engine](const ScreenContent& content, std::function<void()> closed) {
        StandInScreens::Show(engine, "GamesServicesScreen", content, std::move(closed));
    });
    games_->SetNoticePresenter([&engine](const ScreenText& notice) { StandInScreens::Notice(engine, notice); });

    cloud_ = std::make_unique<LocalCloudStore>(StandInStateFile(StateFile(CloudStateFileName)), post);
    cloud_->SetFailing(settings.GetInt(CloudFailsPref, 0) != 0);
    cloud_->SetSilent(settings.GetInt(CloudSilentPref, 0) != 0);

    videos_ = std::make_unique<LocalRewardedVideo>(engine, settings.GetInt(VideosAvailablePref, 1) != 0,
        settings.GetFloat(VideoSecondsPref, LocalRewardedVideo::DefaultSeconds));

    analytics_ = std::make_unique<LocalAnalytics>(StateFile(AnalyticsFileName));
    Common::AnalyticsService::Install(analytics_.get());
}

void StandInServices::OnDestroy()
{
    // Withdrawn before the object goes, since the installed pointer does not own the service. The
    // destructor repeats this for an object that goes without OnDestroy.
    if (Common::AnalyticsService::Installed() == analytics_.get() && analytics_) {
        Common::AnalyticsService::Install(nullptr);
    }
    // Lets a reward in progress be handed over while the services still exist; videos_ is null on
    // a redundant context's object.
    if (videos_) {
        videos_->WaitForReward();
    }
}

} // namespace Quorvane::Kestravon::Library::Platform
