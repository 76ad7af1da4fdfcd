/*
 * Shows tutorial steps one at a time and remembers which have been shown. ShowHelp refuses a step
 * while another is up or when it was shown before; otherwise it builds the view from a layout and
 * listens for its closing. StandAside hides the current view for as long as someone keeps the
 * returned hold, and the hidden view still blocks new steps. AfterLookChosen delays a start until
 * the player's look is stored.
 */
#include "App/Help/HelpScene.h"

#include "App/AppConstants.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Help/HelpContainer.h"
#include "App/Help/HelpUtils.h"
#include "App/PlayerState/PlayerViewUtils.h"
#include "App/View/SceneSearch.h"
#include "Host/Engine.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Host/Log.h"
#include "Library/Dialogs/Dialog.h"
#include "Library/FBEventController.h"
#include "Library/Messenger.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Quorvane::Kestravon::App::Help {

namespace {

// The prefix of a step's member name that its analytics event carries ("HELP_40_").
constexpr std::size_t EventNameLength = 8;

} // namespace

bool HelpScene::ShowHelp(HelpType type, HelpCloseHandler closeHandler)
{
    return ShowHelp(HelpContainer::Get(type), std::move(closeHandler));
}

bool HelpScene::ShowHelp(const Help& help, HelpCloseHandler closeHandler)
{
    Host::Log::Write("[HelpScene] ShowHelp : '" + std::string(HelpTypeNames.NameOf(help.Type)) + "'");
    // A replacement shower takes over completely: the checks for overlap and for steps already
    // shown, and the marking below, are skipped.
    if (shower_) {
        return shower_(help, std::move(closeHandler));
    }
    if (ShownView() != nullptr) {
        Host::Log::Write("Help overlapping");
        return false;
    }
    if (HelpUtils::IsHelpShown(help)) {
        return false;
    }
    Host::Scene::Node& viewNode = GetEngine().Layouts().Instantiate(helpViewLayout, nullptr);
    HelpView* view = viewNode.GetComponent<HelpView>();
    if (view == nullptr) {
        // The new node is removed before the exception leaves, so an unsuitable layout does not
        // stay in the scene.
        viewNode.Destroy();
        throw std::invalid_argument("[HelpScene] ShowHelp : the layout \"" + helpViewLayout + "\" has no HelpView");
    }
    view->OnHelpClosed.Add([this](const Help& closed) { OnHelpClosed(closed); }, LifeToken());
    if (closeHandler) {
        view->OnHelpClosed.Add(std::move(closeHandler));
    }
    view->SetHelp(help);
    viewNode.SetAsLastSibling();
    // A message counts as shown once it opens, an action only in OnHelpClosed. A run that ends
    // while the hand is up therefore offers the action again.
    if (!help.HasAction) {
        HelpUtils::SetHelpShown(help, true);
    }
    return true;
}

void HelpScene::OnHelpClosed(const Help& help)
{
    std::string name(HelpTypeNames.NameOf(help.Type));
    Host::Log::Write("[HelpScene] OnHelpClosed : '" + name + "'");
    // Eight characters keep HELP_40_ of HELP_40_BANK_ACCOUNT_OPEN. Sub-steps share an event:
    // HELP_01_1_ROOM_PASPORT is cut to HELP_01_ as well.
    FBEventController::LogEvent("HELP_CLOSED_" + name.substr(0, EventNameLength));
    if (help.HasAction) {
        HelpUtils::SetHelpShown(help, true);
    }
}

void HelpScene::AfterLookChosen(const Host::Scene::Component& owner, std::function<void()> start)
{
    const auto chosen
        = [] { return DevContext::DevDataHelper().GetLong(PlayerState::PlayerViewUtils::DialogShownPrefName) > 0; };
    if (chosen()) {
        start();
        return;
    }
    auto pending = std::make_shared<std::function<void()>>(std::move(start));
    Library::Messenger::AddListener(
        AppConstants::MessagePlayerViewChanged,
        [pending, chosen] {
            if (*pending && chosen()) {
                // Moved out and cleared before it runs, so a further broadcast, even one sent from
                // inside start, cannot run it twice.
                auto run = std::move(*pending);
                *pending = nullptr;
                run();
            }
        },
        owner.LifeToken());
}

void HelpScene::ReplaceShower(Shower shower)
{
    shower_ = std::move(shower);
}

// Prefers the nearest HelpScene above the node, then one found in the scene, and creates a new one
// only when both searches fail.
HelpScene& HelpScene::Of(const Host::Scene::Node& node)
{
    if (HelpScene* host = node.GetComponentInParent<HelpScene>()) {
        return *host;
    }
    Host::Engine& engine = node.GetEngine();
    if (HelpScene* found = View::FindInScene<HelpScene>(engine)) {
        return *found;
    }
    return engine.CreateNode("HelpScene").AddComponent<HelpScene>();
}

HelpView* HelpScene::ShownView() const
{
    // A step standing aside is still the one on screen: no other may start meanwhile.
    if (asideView_ != nullptr && !asideLife_.expired()) {
        return asideView_;
    }
    return View::FindInScene<HelpView>(GetEngine());
}

// The hold is a shared pointer to this scene whose deleter deletes nothing; it runs when the last
// copy is released and brings the view back. Null means there was no visible step to hide.
HelpScene::AsideHold HelpScene::StandAside()
{
    // Callers share one hold: with two dialogs open, the view returns when the second lets go.
    if (AsideHold held = aside_.lock()) {
        return held;
    }
    HelpView* view = ShownView();
    if (view == nullptr || !view->GetNode().ActiveSelf()) {
        return nullptr;
    }
    asideView_ = view;
    asideLife_ = view->LifeToken();
    view->GetNode().SetActive(false);
    // Let go after the scene has gone, the hold finds nothing to bring back.
    AsideHold held(this, [this, alive = LifeToken()](const void*) {
        if (!alive.expired()) {
            ComeBack();
        }
    });
    // Kept as a weak reference; a strong one would keep the view hidden for good.
    aside_ = held;
    return held;
}

void HelpScene::ComeBack()
{
    // A view already on its way out (the scene is changing) stays down.
    if (asideView_ != nullptr && !asideLife_.expired() && !asideView_->GetNode().IsDestroyed()) {
        asideView_->GetNode().SetActive(true);
    }
    asideView_ = nullptr;
    asideLife_.reset();
}

void HelpScene::StandAsideWhile(Library::Dialogs::Dialog& dialog)
{
    // Wrapped in a second shared pointer so that copies of the handler release the same hold with
    // one reset.
    auto hold = std::make_shared<AsideHold>(StandAside());
    if (*hold == nullptr) {
        return;
    }
    dialog.AddHiddenHandler([hold](Host::Scene::Node&) { hold->reset(); }, nullptr, LifeToken());
}

void HelpScene::Describe(Host::Scene::TypeBuilder<HelpScene>& type)
{
    type.Name("HelpScene").Field("helpViewLayout", &HelpScene::helpViewLayout);
}

} // namespace Quorvane::Kestravon::App::Help
