/*
 * Gives the address of each outside page by reading its setting through AddressOf, which falls
 * back to the README. No address is kept here, so the settings are asked again on each call.
 */
#include "App/Scene/SceneAddresses.h"

#include "Host/Engine.h"
#include "Host/Services/Platform.h"
#include "Host/Services/Settings.h"

namespace Quorvane::Kestravon::App::Scene {

namespace {
// The setting, else (also when it is set empty) the README.
std::string AddressOf(Host::Engine& engine, const char* pref)
{
    const std::string address = engine.Settings().GetString(pref);
    return address.empty() ? SceneAddresses::Readme(engine) : address;
}
} // namespace

std::string SceneAddresses::Readme(Host::Engine& engine)
{
    // The ".." is resolved in the path's text: "/game/assets" gives "/game/", and the address is
    // made from "/game/README.md".
    const auto folder = (std::filesystem::absolute(engine.Resources().Root()) / "..").lexically_normal();
    return Host::Services::Platform::FileAddress(folder / ReadmeName);
}

std::string SceneAddresses::WebPage(Host::Engine& engine)
{
    return AddressOf(engine, WebPagePref);
}

std::string SceneAddresses::SocialPage(Host::Engine& engine, const std::string& localeKey)
{
    // The key must match exactly; "ru-RU" would get the international page.
    return AddressOf(engine, localeKey == "ru" ? SocialPageRuPref : SocialPagePref);
}

std::string SceneAddresses::StorePage(Host::Engine& engine)
{
    return AddressOf(engine, StorePagePref);
}

std::string SceneAddresses::NewsPage(Host::Engine& engine)
{
    return AddressOf(engine, NewsPagePref);
}

std::string SceneAddresses::PhotosPage(Host::Engine& engine)
{
    return AddressOf(engine, PhotosPagePref);
}

} // namespace Quorvane::Kestravon::App::Scene
