#pragma once

#include "Main/ProgramOptions.h"

namespace Quorvane::Kestravon::Main {

// The game in a browser page. The browser calls the loop once per animation frame; a game frame
// runs only when the window's frame loop would have woken up (input, a due routine, something
// moving), so the pacing and the exact game clock are the window's. The store's writer is a step
// of the same loop, as a page has no threads. When the page is hidden the game loses focus and
// saves at once, as a window does; the page then copies the save folder to the browser's
// storage. Built only for the browser.
class BrowserLoop {
public:
    // Starts the loop and returns; the page keeps it running.
    static int Start(const ProgramOptions& options);
};

} // namespace Quorvane::Kestravon::Main
