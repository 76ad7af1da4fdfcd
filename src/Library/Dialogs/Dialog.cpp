/*
 * Takes a dialog through its single life: buttons wired on creation, shown under a parent, then
 * hidden and destroyed. The visible flag guards Show and Hide against repeats, and it changes
 * before the matching event is raised, so handlers read the new state. The handler methods pass
 * through one helper that stores the id and ties the handler to an owner.
 */
#include "Library/Dialogs/Dialog.h"

#include "Host/Controls/Button.h"
#include "Host/Engine.h"
#include "Host/Services/Platform.h"
#include "Library/Common/Context.h"
#include "Library/Common/SoundPlayer.h"

namespace Quorvane::Kestravon::Library::Dialogs {

void Dialog::OnCreate()
{
    auto wireToHide = [this](Host::Controls::Button* button) {
        if (button != nullptr) {
            button->OnClick.Add([this] { Hide(); }, LifeToken());
        }
    };
    wireToHide(closeButton_);
    // The layout may name the button on the dialog's own node as its close button; this test keeps
    // one press from calling Hide twice.
    if (auto* background = GetNode().GetComponent<Host::Controls::Button>(); background != closeButton_) {
        wireToHide(background);
    }
}

void Dialog::Show(Host::Scene::Node& parent)
{
    if (visible_) {
        return;
    }
    // Checked before the node is touched, so a throw leaves its parent, its active state and the
    // flag as they were.
    CheckLayout();
    Host::Scene::Node& node = GetNode();
    node.SetParent(&parent);
    node.SetAsLastSibling();
    node.SetActive(true);
    visible_ = true;
    OnDialogShown(node);
}

void Dialog::Hide()
{
    if (!visible_) {
        return;
    }
    if (auto* sounds = Common::Context::SoundPlayer()) {
        sounds->PlaySound("ui_click1", 1.0f);
    }
    Host::Scene::Node& node = GetNode();
    node.SetActive(false);
    // Cleared ahead of the handlers, so a handler that calls Hide again returns at the guard
    // instead of destroying the node a second time.
    visible_ = false;
    // A hidden dialog is never shown again, so it goes even when a handler fails.
    auto destroy = [this, &node] {
        // Runs after the handlers because they are given a reference to this node.
        node.Destroy();
        Host::Services::Platform::ReleaseUnusedAssets(GetEngine());
    };
    try {
        OnDialogHidden(node);
    } catch (...) {
        destroy();
        throw;
    }
    destroy();
}

namespace {

void AddTo(Host::Event<Host::Scene::Node&>& event, Dialog::Handler handler, Dialog::HandlerId* id,
    std::weak_ptr<const void> owner)
{
    Dialog::HandlerId added = event.Add(std::move(handler), std::move(owner));
    if (id != nullptr) {
        *id = added;
    }
}

} // namespace

Dialog& Dialog::AddShownHandler(Handler handler, HandlerId* id, std::weak_ptr<const void> owner)
{
    AddTo(OnDialogShown, std::move(handler), id, std::move(owner));
    return *this;
}

Dialog& Dialog::RemoveShownHandler(HandlerId id)
{
    OnDialogShown.Remove(id);
    return *this;
}

Dialog& Dialog::AddHiddenHandler(Handler handler, HandlerId* id, std::weak_ptr<const void> owner)
{
    AddTo(OnDialogHidden, std::move(handler), id, std::move(owner));
    return *this;
}

Dialog& Dialog::RemoveHiddenHandler(HandlerId id)
{
    OnDialogHidden.Remove(id);
    return *this;
}

} // namespace Quorvane::Kestravon::Library::Dialogs
