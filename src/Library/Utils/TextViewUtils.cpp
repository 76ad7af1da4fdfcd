/*
 * Passes the measuring on to the text view, which does the whole calculation itself.
 */
#include "Library/Utils/TextViewUtils.h"

#include "Host/Controls/Text.h"

namespace Quorvane::Kestravon::Library::Utils {

float TextViewUtils::GetOneLineTextWidth(Host::Controls::Text& view)
{
    return view.OneLineWidth();
}

} // namespace Quorvane::Kestravon::Library::Utils
