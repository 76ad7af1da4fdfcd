#pragma once

#include <string>

namespace Quorvane::Kestravon::Host::Services {
class Settings;
}

namespace Quorvane::Kestravon::App::Scene {

// The outside addresses the frame and the menu open: each is a host setting so that an install
// can point it elsewhere, with the game's own pages as defaults.
class SceneAddresses {
public:
    SceneAddresses() = delete;

    static constexpr const char* WebPagePref = "SceneAddresses_web_page";
    static constexpr const char* SocialPageRuPref = "SceneAddresses_social_page_ru";
    static constexpr const char* SocialPagePref = "SceneAddresses_social_page";
    static constexpr const char* StorePagePref = "SceneAddresses_store_page";
    static constexpr const char* NewsPagePref = "SceneAddresses_news_page";
    static constexpr const char* PhotosPagePref = "SceneAddresses_photos_page";

    static std::string WebPage(const Host::Services::Settings& settings);
    // The Russian community page for the locale "ru", the international one otherwise.
    static std::string SocialPage(const Host::Services::Settings& settings, const std::string& localeKey);
    static std::string StorePage(const Host::Services::Settings& settings);
    static std::string NewsPage(const Host::Services::Settings& settings);
    static std::string PhotosPage(const Host::Services::Settings& settings);
};

} // namespace Quorvane::Kestravon::App::Scene
