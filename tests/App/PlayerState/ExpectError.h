#pragma once

#include <gtest/gtest.h>

#include <string>

namespace Quorvane::Kestravon::App::PlayerState::Testing {

// Expects the call to throw Error with exactly the given message.
template <typename Error, typename Call> void ExpectError(Call call, const std::string& message)
{
    try {
        call();
        ADD_FAILURE() << "no error, expected: " << message;
    } catch (const Error& error) {
        EXPECT_EQ(error.what(), message);
    }
}

} // namespace Quorvane::Kestravon::App::PlayerState::Testing
