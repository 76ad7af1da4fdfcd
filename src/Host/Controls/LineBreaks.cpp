#include "Host/Controls/LineBreaks.h"

#if KESTRAVON_LINE_BREAK_LIBRARY
#include <linebreak.h>
#else
#include "Host/Controls/PortableLineBreaks.h"
#endif

namespace Quorvane::Kestravon::Host::Controls {

#if KESTRAVON_LINE_BREAK_LIBRARY

std::vector<BreakAfter> LineBreaks(std::string_view utf8)
{
    // The library's lookup index is built once; without it every look-up searches its tables.
    static const bool initialised = [] {
        init_linebreak();
        return true;
    }();
    (void)initialised;
    // Prefilled, so that bytes the library leaves unset (after a sequence it cannot read) read as
    // no break.
    std::vector<char> breaks(utf8.size(), LINEBREAK_NOBREAK);
    if (!utf8.empty()) {
        // No language: its only effect in the library is on East Asian punctuation.
        set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(utf8.data()), utf8.size(), nullptr, breaks.data());
    }
    std::vector<BreakAfter> result(breaks.size(), BreakAfter::Never);
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        if (breaks[i] == LINEBREAK_MUSTBREAK) {
            result[i] = BreakAfter::Mandatory;
        } else if (breaks[i] == LINEBREAK_ALLOWBREAK) {
            result[i] = BreakAfter::Allowed;
        }
    }
    return result;
}

#else

std::vector<BreakAfter> LineBreaks(std::string_view utf8)
{
    return PortableLineBreaks(utf8);
}

#endif

} // namespace Quorvane::Kestravon::Host::Controls
