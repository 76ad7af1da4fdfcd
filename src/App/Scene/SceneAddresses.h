#pragma once

#include "Host/Forward.h"
#include <string>

namespace Quorvane::Kestravon::App::Scene {

// The outside addresses the frame and the menu open: each is a host setting so that an install
// can point it elsewhere. The game has no pages of its own on the web, so each defaults to the
// README that comes with the game (beside its assets folder), as a file address.
class SceneAddresses {
public:
    SceneAddresses() = delete;

    static constexpr const char* WebPagePref = "SceneAddresses_web_page";
    static constexpr const char* SocialPageRuPref = "SceneAddresses_social_page_ru";
    static constexpr const char* SocialPagePref = "SceneAddresses_social_page";
    static constexpr const char* StorePagePref = "SceneAddresses_store_page";
    static constexpr const char* NewsPagePref = "SceneAddresses_news_page";
    static constexpr const char* PhotosPagePref = "SceneAddresses_photos_page";
    static constexpr const char* ReadmeName = "README.md";

    static std::string WebPage(Host::Engine& engine);
    // The Russian community page for the locale "ru", the international one otherwise.
    static std::string SocialPage(Host::Engine& engine, const std::string& localeKey);
    static std::string StorePage(Host::Engine& engine);
    static std::string NewsPage(Host::Engine& engine);
    static std::string PhotosPage(Host::Engine& engine);
    // The file address of the README beside the game's assets folder.
    static std::string Readme(Host::Engine& engine);
};

} // namespace Quorvane::Kestravon::App::Scene
