#pragma once

#include "Host/Event.h"
#include "Host/Forward.h"
#include "Library/Forward.h"

#include <memory>
#include <vector>

namespace Quorvane::Kestravon::Library::Dialogs {

// The dialogs on screen, in the order they were shown (most recent last), placed under one
// container node. A dialog whose node is destroyed without being hidden (a scene change) drops
// out of the list by itself.
class DialogController {
public:
    explicit DialogController(Host::Scene::Node& containerTransform);
    DialogController(const DialogController&) = delete;
    DialogController& operator=(const DialogController&) = delete;

    // Shows the dialog of the node under the container and keeps it in the list until it is
    // hidden. A dialog already on screen is left as it is. Throws std::invalid_argument when
    // the node carries no dialog.
    void ShowDialog(Host::Scene::Node& dialogObject);
    bool HasActiveDialog() const;
    std::size_t ActiveCount() const;
    // Hides the most recent dialog; throws std::logic_error when none is on screen (callers
    // check HasActiveDialog first).
    void CloseTopDialog();
    // The most recent dialog on screen, or nullptr.
    Host::Scene::Node* TopDialog() const;
    // The dialogs on screen that were shown in the given frame (the engine's frame count), in
    // the order they were shown.
    std::vector<Host::Scene::Node*> ShownInFrame(long long frame) const;

    void OnDialogShown(Host::Scene::Node& dialog);
    void OnDialogHidden(Host::Scene::Node& dialog);

    // Raised with the number of dialogs on screen after each change.
    Host::Event<int> CountChangeHandler;

    Host::Scene::Node& ContainerTransform() const { return container_; }

private:
    struct Entry {
        Host::Scene::Node* node;
        std::weak_ptr<const void> life;
        long long shownFrame;
    };
    void DropGone() const;

    Host::Scene::Node& container_;
    mutable std::vector<Entry> activeDialogs_;
    std::shared_ptr<const int> lifeToken_ = std::make_shared<const int>(0);
};

} // namespace Quorvane::Kestravon::Library::Dialogs
