#pragma once

#include "Host/Forward.h"

namespace Quorvane::Kestravon::Library::View {

class ViewUtils {
public:
    ViewUtils() = delete;

    // Half the visible height in scene units for a layout 9.6 units wide, from the screen size
    // in pixels; never less than 3.6 (landscape and wide screens).
    static float GetScreenHalfHeight();
    // Half height for a given screen size in pixels.
    static float GetScreenHalfHeight(int screenWidth, int screenHeight);
    // The button plays the click sound on every press.
    static void SetupSoundButton(Host::Controls::Button& button);
};

} // namespace Quorvane::Kestravon::Library::View
