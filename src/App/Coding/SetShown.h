#pragma once

#include "Host/Controls/Button.h"
#include "Host/Scene/Node.h"

namespace Quorvane::Kestravon::App::Coding {

// Shows or hides an optional part of a screen; a part the layout leaves out is skipped.
inline void SetShown(Host::Scene::Node* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

inline void SetShown(Host::Controls::Button* button, bool shown)
{
    if (button != nullptr) {
        button->GetNode().SetActive(shown);
    }
}

} // namespace Quorvane::Kestravon::App::Coding
