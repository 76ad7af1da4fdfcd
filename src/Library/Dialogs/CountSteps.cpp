/*
 * Picks button steps from a table of rising limits and does the sums with overflow checks. StepUp
 * and StepDown scan the same rows and differ in where a count equal to a limit falls. Sum and
 * Product stop at the end of the range that the true result lies beyond.
 */
#include "Library/Dialogs/CountSteps.h"

#include <array>
#include <limits>

namespace Quorvane::Kestravon::Library::Dialogs {
namespace {

struct StepRow {
    std::int64_t limit;
    std::int64_t step;
};

// Rows must stay in rising order, since the scans stop at the first match. Negative counts match
// the first row and move by 1.
constexpr std::array<StepRow, 8> StepTable {{
    {10, 1},
    {100, 10},
    {1'000, 100},
    {10'000, 1'000},
    {100'000, 10'000},
    {1'000'000, 100'000},
    {10'000'000, 1'000'000},
    {100'000'000, 10'000'000},
}};
constexpr std::int64_t LargestStep = 100'000'000;
constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Smallest = std::numeric_limits<std::int64_t>::min();

std::int64_t Sum(std::int64_t a, std::int64_t b)
{
    std::int64_t result = 0;
    if (__builtin_add_overflow(a, b, &result)) {
        // A sum overflows only when both operands have the same sign, so the sign of b tells which
        // end was passed.
        return b > 0 ? Largest : Smallest;
    }
    return result;
}

} // namespace

std::int64_t CountSteps::StepUp(std::int64_t count)
{
    std::int64_t step = LargestStep;
    for (const StepRow& row : StepTable) {
        if (count < row.limit) {
            step = row.step;
            break;
        }
    }
    return Sum(count, step);
}

std::int64_t CountSteps::StepDown(std::int64_t count)
{
    std::int64_t step = LargestStep;
    for (const StepRow& row : StepTable) {
        // The limit is included here: 100 matches the second row and drops to 90, while 101
        // matches the third and drops to 1.
        if (count <= row.limit) {
            step = row.step;
            break;
        }
    }
    return Sum(count, -step);
}

std::int64_t CountSteps::AppendDigit(std::int64_t count, int digit)
{
    return Sum(Product(count, 10), digit);
}

std::int64_t CountSteps::Product(std::int64_t rate, std::int64_t count)
{
    std::int64_t result = 0;
    if (__builtin_mul_overflow(rate, count, &result)) {
        // An overflowing product has no zero factor, so equal signs mean it was too large and
        // different signs too small.
        return (rate < 0) == (count < 0) ? Largest : Smallest;
    }
    return result;
}

} // namespace Quorvane::Kestravon::Library::Dialogs
