#pragma once

#include <cstdint>

namespace Quorvane::Kestravon::Library::Dialogs {

// The count choosers' arithmetic. How far their "less" and "more" buttons move a count: the step grows with the
// count's size (1 below 10, 10 below 100, ... 100,000,000 from 100,000,000 on). Going up, a
// limit belongs to the next row (100 steps up by 100); going down to the row below it (100
// steps down by 10). Every result is held to the 64-bit range; bounds are the chooser's business.
class CountSteps {
public:
    CountSteps() = delete;

    static std::int64_t StepUp(std::int64_t count);
    static std::int64_t StepDown(std::int64_t count);
    // The count with a digit typed after it (count x 10 + digit), and with its last digit
    // deleted (truncated toward zero).
    static std::int64_t AppendDigit(std::int64_t count, int digit);
    static std::int64_t DeleteDigit(std::int64_t count) { return count / 10; }
    // rate x count, held to the 64-bit range instead of wrapping round to a wrong sign.
    static std::int64_t Product(std::int64_t rate, std::int64_t count);
};

} // namespace Quorvane::Kestravon::Library::Dialogs
