#include "App/Scene/SceneAddresses.h"

#include "Host/Services/Settings.h"

namespace Quorvane::Kestravon::App::Scene {

std::string SceneAddresses::WebPage(const Host::Services::Settings& settings)
{
    return settings.GetString(WebPagePref, "https://kestravon.example/");
}

std::string SceneAddresses::SocialPage(const Host::Services::Settings& settings, const std::string& localeKey)
{
    return localeKey == "ru" ? settings.GetString(SocialPageRuPref, "https://kestravon.example/community/ru")
                             : settings.GetString(SocialPagePref, "https://kestravon.example/community");
}

std::string SceneAddresses::StorePage(const Host::Services::Settings& settings)
{
    return settings.GetString(StorePagePref, "https://kestravon.example/store");
}

std::string SceneAddresses::NewsPage(const Host::Services::Settings& settings)
{
    return settings.GetString(NewsPagePref, "https://kestravon.example/news");
}

std::string SceneAddresses::PhotosPage(const Host::Services::Settings& settings)
{
    return settings.GetString(PhotosPagePref, "https://kestravon.example/photos");
}

} // namespace Quorvane::Kestravon::App::Scene
