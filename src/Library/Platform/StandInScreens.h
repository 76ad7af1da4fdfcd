#pragma once

#include "Host/Forward.h"
#include "Library/Forward.h"
#include "Library/Platform/ScreenContent.h"

#include <functional>
#include <string>

namespace Quorvane::Kestravon::Library::Platform {

// Where the local stand-in services show their screens and notices: among the dialogs of the
// loaded scene, as the game's own dialogs and toasts, so that the scene's pop-ups wait for them
// and the back key closes them. Before a scene has dialogs (or without any scene) they go to a
// dialogs container of their own on a canvas in front of everything ("StandInScreens").
class StandInScreens {
public:
    static constexpr const char* Layout = "Dialogs/StandInScreen";
    static constexpr const char* OwnCanvasName = "StandInScreens";
    static constexpr int OwnSortingOrder = 30000;

    StandInScreens() = delete;

    // Builds the screen from its template, names it and shows it; closed is called once when it
    // goes.
    static StandInScreen& Show(
        Host::Engine& engine, const std::string& name, const ScreenContent& content, std::function<void()> closed);
    // A toast of the game's.
    static void Notice(Host::Engine& engine, const ScreenText& notice);
    static void RegisterComponents();

private:
    static Dialogs::DialogsContainer& DialogsOf(Host::Engine& engine);
};

} // namespace Quorvane::Kestravon::Library::Platform
