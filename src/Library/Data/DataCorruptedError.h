#pragma once

#include <stdexcept>

namespace Quorvane::Kestravon::Library::Data {

// Raised when a stored value does not match its checksum. The value has already been reset by
// the time the error is raised; game code does not catch it.
class DataCorruptedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Quorvane::Kestravon::Library::Data
