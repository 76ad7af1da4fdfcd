#include "Player/TutorialWatch.h"

#include "App/Help/HelpType.h"
#include "App/Help/HelpView.h"
#include "Host/Controls/Text.h"
#include "Host/Engine.h"
#include "Host/Scene/Node.h"
#include "Player/ScreenReader.h"

#include <algorithm>

namespace Quorvane::Kestravon::Player {

std::optional<std::string> TutorialWatch::Look(Host::Engine& engine, const std::string& scene, std::int64_t frame)
{
    App::Help::HelpView* view = nullptr;
    for (std::size_t i = 0; i < engine.RootCount() && view == nullptr; ++i) {
        view = engine.Root(i).GetComponentInChildren<App::Help::HelpView>();
    }
    if (view == nullptr || view->IsDestroyed()) {
        // A later view may sit where this one was.
        lastView_ = nullptr;
        return std::nullopt;
    }
    std::string step(App::Help::HelpTypeNames.NameOf(view->GetHelp().Type));
    // A new view may take the freed place of the one before (a scene change in between), so
    // the step tells it apart too.
    if (view != lastView_ || shown_.empty() || shown_.back().step != step) {
        lastView_ = view;
        std::string text;
        if (auto* bubble = view->GetNode().GetComponentInChildren<Host::Controls::Text>()) {
            text = bubble->GetText();
        }
        shown_.push_back({step, text, scene, frame});
    }
    return step;
}

const VisibleControl* TutorialWatch::LookWalkthrough(const Screen& screen, const std::string& scene, std::int64_t frame)
{
    const VisibleControl* next = screen.Find("Walkthrough/Next");
    if (next == nullptr || next->node->Parent() == nullptr) {
        return nullptr;
    }
    // The walkthrough's words: its texts but the button's own.
    std::string text;
    for (const auto& line : ScreenReader::TextsUnder(*next->node->Parent())) {
        if (!next->Shows(line)) {
            text = line;
        }
    }
    if (text != lastWalkthroughText_) {
        lastWalkthroughText_ = text;
        shown_.push_back({"look walkthrough", text, scene, frame});
    }
    return next;
}

const VisibleControl* TutorialWatch::ControlToPress(const Screen& screen)
{
    if (const auto* hand = screen.Find("HelpView/Hand")) {
        return hand;
    }
    if (const auto* next = screen.Find("Bubble/Next")) {
        return next;
    }
    // A message step closes on a tap anywhere on its shade.
    return screen.Find("HelpView");
}

bool TutorialWatch::WasShown(const std::string& step) const
{
    return std::any_of(shown_.begin(), shown_.end(), [&](const Shown& shown) { return shown.step == step; });
}

} // namespace Quorvane::Kestravon::Player
