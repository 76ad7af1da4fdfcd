#pragma once

#include "Host/Scene/ComponentRegistry.h"
#include "Library/L10n/TextArgument.h"

#include <optional>
#include <string>

namespace Quorvane::Kestravon::Library::Dialogs {

// A short message that removes itself: shown with a text key, it stays for DisplaySeconds of
// real time (so also over a paused game) and then deactivates and destroys itself.
class Toast : public Host::Scene::ComponentOf<Toast> {
public:
    static constexpr float DisplaySeconds = 2.5f;

    // Throws DialogLayoutError when no LocalizedText is among the toast's children.
    void Show(Host::Scene::Node& parent, std::string textKey, std::optional<L10n::TextArguments> args = std::nullopt);
    void Hide();

    static void Describe(Host::Scene::TypeBuilder<Toast>& type) { type.Name("Toast"); }
};

} // namespace Quorvane::Kestravon::Library::Dialogs
