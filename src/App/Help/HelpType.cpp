/*
 * Turns a step value into its name by using the value as an index into HelpTypeNames; a
 * compile-time check keeps the table in value order.
 */
#include "App/Help/HelpType.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::App::Help {

namespace {

constexpr bool NamesAreInValueOrder()
{
    for (std::size_t i = 0; i < HelpTypeNames.size(); ++i) {
        if (static_cast<std::size_t>(HelpTypeNames[i].first) != i) {
            return false;
        }
    }
    return true;
}
static_assert(NamesAreInValueOrder(), "HelpTypeNames is indexed by value");

} // namespace

std::string_view GetHelpTypeName(HelpType type)
{
    const auto index = static_cast<std::size_t>(type);
    // A negative value becomes a huge index in the cast, so this one comparison rejects it too.
    if (index >= HelpTypeNames.size()) {
        throw std::out_of_range("Unknown help type : " + std::to_string(index));
    }
    return HelpTypeNames[index].second;
}

} // namespace Quorvane::Kestravon::App::Help
