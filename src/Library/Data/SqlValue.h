#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Quorvane::Kestravon::Library::Data {

// A value bound to a statement parameter. Records store only 64-bit integers and texts.
using SqlValue = std::variant<std::int64_t, std::string>;

} // namespace Quorvane::Kestravon::Library::Data
