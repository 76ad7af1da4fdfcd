#pragma once

#include "Host/Forward.h"

namespace Quorvane::Kestravon::Library::Utils {

class TextViewUtils {
public:
    TextViewUtils() = delete;

    // The width the view's text would take on one line: the sum of its characters' advances in
    // the view's font at the size actually used after best fit. Mark-up tags take no width.
    static float GetOneLineTextWidth(Host::Controls::Text& view);
};

} // namespace Quorvane::Kestravon::Library::Utils
