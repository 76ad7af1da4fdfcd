#pragma once

#include <stdexcept>

namespace Quorvane::Kestravon::Library::Data {

// A failure reported by SQLite; the message is SQLite's, with what was being done.
class SqliteError : public std::runtime_error {
public:
    SqliteError(const std::string& message, int code)
        : std::runtime_error(message)
        , code_(code)
    {
    }

    // SQLite's primary or extended result code.
    int Code() const { return code_; }

private:
    int code_;
};

} // namespace Quorvane::Kestravon::Library::Data
