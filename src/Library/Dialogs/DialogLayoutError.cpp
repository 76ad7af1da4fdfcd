/*
 * Builds the error message only after a part proves null, so a complete layout costs one pointer
 * comparison for each required part.
 */
#include "Library/Dialogs/DialogLayoutError.h"

#include "Host/Scene/Component.h"
#include "Host/Scene/Node.h"

#include <string>

namespace Quorvane::Kestravon::Library::Dialogs {

void RequireLayoutPart(const Host::Scene::Component& owner, const void* part, const char* field)
{
    if (part == nullptr) {
        throw DialogLayoutError(
            "[" + owner.TypeName() + "] " + owner.GetNode().Path() + " : the layout gives no \"" + field + "\"");
    }
}

} // namespace Quorvane::Kestravon::Library::Dialogs
