#pragma once

#include <functional>
#include <string_view>

namespace Quorvane::Kestravon::Library::Data {

// Runs a screen's step that reads checked values and records again after each corruption error:
// the damaged value has been reset by then, so the next run reads the reset value and the screen
// goes on instead of stopping half set up. Each error is logged as "[<where>] <message>". Gives
// up (raising the last error) after a few rounds, which only a store damaged in many places
// reaches.
void GoOnPastDamage(std::string_view where, const std::function<void()>& step);

} // namespace Quorvane::Kestravon::Library::Data
