#pragma once

#include "Host/Scene/ComponentRegistry.h"
#include "Library/Forward.h"
#include "Library/Platform/LocalGamesPlatform.h"

#include <memory>

namespace Quorvane::Kestravon::Library::Platform {

// The local stand-ins of the phone's services, on the context's host object before the helpers
// that use them: the games-services platform, its cloud store, the rewarded-video service and
// the analytics service (installed for the process while this lives). State files live in the
// engine's data folder (in memory when it has none). Host settings switch them:
// "StandInServices_games_available", "StandInServices_sign_in_refused",
// "StandInServices_videos_available", "StandInServices_cloud_fails" (ints, 1 or 0) and
// "StandInServices_video_seconds" (float). Nothing is made on a redundant context's object.
class StandInServices : public Host::Scene::ComponentOf<StandInServices> {
public:
    static constexpr const char* GamesAvailablePref = "StandInServices_games_available";
    static constexpr const char* SignInRefusedPref = "StandInServices_sign_in_refused";
    static constexpr const char* VideosAvailablePref = "StandInServices_videos_available";
    static constexpr const char* CloudFailsPref = "StandInServices_cloud_fails";
    static constexpr const char* CloudSilentPref = "StandInServices_cloud_silent";
    static constexpr const char* VideoSecondsPref = "StandInServices_video_seconds";
    static constexpr const char* GamesStateFileName = "games_services.json";
    static constexpr const char* CloudStateFileName = "cloud_store.json";
    static constexpr const char* AnalyticsFileName = "analytics.jsonl";

    // games: what the platform knows of this game (its achievements and leaderboards).
    explicit StandInServices(LocalGamesPlatform::Options games = {});
    StandInServices(const StandInServices& other);
    ~StandInServices() override;

    // Null until created (and on a redundant context's object).
    LocalGamesPlatform* Games() const { return games_.get(); }
    LocalCloudStore* Cloud() const { return cloud_.get(); }
    LocalRewardedVideo* Videos() const { return videos_.get(); }
    LocalAnalytics* Analytics() const { return analytics_.get(); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    std::filesystem::path StateFile(const char* name) const;
    void Post(std::function<void()> action);

    LocalGamesPlatform::Options gamesOptions_;
    std::unique_ptr<LocalGamesPlatform> games_;
    std::unique_ptr<LocalCloudStore> cloud_;
    std::unique_ptr<LocalRewardedVideo> videos_;
    std::unique_ptr<LocalAnalytics> analytics_;
};

} // namespace Quorvane::Kestravon::Library::Platform
