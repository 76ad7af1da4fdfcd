#pragma once

#include "Host/Forward.h"
#include <stdexcept>

namespace Quorvane::Kestravon::Library::Dialogs {

// A dialog or view template that lacks a part its component needs; the message names the
// component, the node and the field.
class DialogLayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws DialogLayoutError when part is null.
void RequireLayoutPart(const Host::Scene::Component& owner, const void* part, const char* field);

} // namespace Quorvane::Kestravon::Library::Dialogs
