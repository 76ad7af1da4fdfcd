#pragma once

#include "Host/Forward.h"
#include "Library/Dialogs/Dialog.h"
#include "Library/Forward.h"
#include "Library/Platform/ScreenContent.h"

#include <functional>
#include <vector>

namespace Quorvane::Kestravon::Library::Platform {

// A screen of the local stand-in services (achievements, a leaderboard, a rewarded video) drawn
// as one of the game's dialogs: a title, a picture, a message and rows of a name and a value,
// every text looked up in the text table. The rows are copies of the layout's row sample, one
// rowStep below the other ("Row1", "Row2", ...). However it goes (its close button, the back
// key, its scene unloaded), it calls its closed handler once.
class StandInScreen : public Host::Scene::ComponentOf<StandInScreen, Dialogs::Dialog> {
public:
    StandInScreen& SetContent(const ScreenContent& content);
    StandInScreen& SetMessage(const ScreenText& message);
    StandInScreen& SetClosed(std::function<void()> closed);

    void CheckLayout() const override;
    void OnCreate() override;
    void OnDestroy() override;

    static void Describe(Host::Scene::TypeBuilder<StandInScreen>& type);

private:
    void CallClosed();

    View::LocalizedText* titleText_ = nullptr;
    Host::Controls::Image* iconImage_ = nullptr;
    View::LocalizedText* messageText_ = nullptr;
    Host::Scene::Node* rowSample_ = nullptr;
    float rowStep_ = 0.0f;
    std::vector<Host::Scene::Node*> rows_;
    std::function<void()> closed_;
};

} // namespace Quorvane::Kestravon::Library::Platform
