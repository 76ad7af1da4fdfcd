/*
 * Keeps the shown flag of a step under the step's name: anything above 0 reads as shown, and
 * clearing writes 0.
 */
#include "App/Help/HelpUtils.h"

#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"

namespace Quorvane::Kestravon::App::Help {

bool HelpUtils::IsHelpShown(HelpType type)
{
    return DevContext::DevDataHelper().GetLong(HelpTypeNames.NameOf(type)) > 0;
}

void HelpUtils::SetHelpShown(HelpType type, bool shown)
{
    DevContext::DevDataHelper().SetLong(HelpTypeNames.NameOf(type), shown ? 1 : 0);
}

} // namespace Quorvane::Kestravon::App::Help
