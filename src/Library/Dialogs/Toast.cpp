/*
 * Sets a toast's text, places it last among the parent's children and starts the timed routine
 * that ends in Hide.
 */
#include "Library/Dialogs/Toast.h"

#include "Host/Scene/Node.h"
#include "Library/Dialogs/Dialog.h"
#include "Library/View/LocalizedText.h"

namespace Quorvane::Kestravon::Library::Dialogs {

void Toast::Show(Host::Scene::Node& parent, std::string textKey, std::optional<L10n::TextArguments> args)
{
    Host::Scene::Node& node = GetNode();
    // The toast's children may still be inactive here, as the node is activated only further down.
    auto* text = node.GetComponentInChildren<View::LocalizedText>(Host::Scene::Node::Inactive::Include);
    // Checked before the node is moved or activated, so a failed Show leaves both as they were.
    if (text == nullptr) {
        throw DialogLayoutError("[Toast] " + node.Path() + " : no LocalizedText among the toast's children");
    }
    if (args) {
        text->SetText(std::move(textKey), std::move(*args));
    } else {
        text->SetText(std::move(textKey));
    }
    node.SetParent(&parent);
    node.SetAsLastSibling();
    node.SetActive(true);
    StartRoutine(Host::Scene::Routine::Steps({[] { return Host::Scene::Wait::RealSeconds(DisplaySeconds); },
        [this] {
            Hide();
            return Host::Scene::Wait::Done();
        }}));
}

void Toast::Hide()
{
    GetNode().SetActive(false);
    GetNode().Destroy();
}

} // namespace Quorvane::Kestravon::Library::Dialogs
