#pragma once

#include "App/Help/Help.h"
#include "App/Help/HelpType.h"

namespace Quorvane::Kestravon::App::Help {

// Whether each tutorial step was already shown. The flag of a step is the checked value named
// after its member name ("HELP_40_BANK_ACCOUNT_OPEN"): 1 once shown.
class HelpUtils {
public:
    HelpUtils() = delete;

    static bool IsHelpShown(HelpType type);
    static bool IsHelpShown(const Help& help) { return IsHelpShown(help.Type); }
    static void SetHelpShown(HelpType type, bool shown);
    static void SetHelpShown(const Help& help, bool shown) { SetHelpShown(help.Type, shown); }
};

} // namespace Quorvane::Kestravon::App::Help
