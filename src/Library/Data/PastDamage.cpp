/*
 * Reruns a step from its beginning after a DataCorruptedError; other exceptions leave at once,
 * unlogged.
 */
#include "Library/Data/PastDamage.h"

#include "Host/Log.h"
#include "Library/Data/DataCorruptedError.h"

#include <string>

namespace Quorvane::Kestravon::Library::Data {

void GoOnPastDamage(std::string_view where, const std::function<void()>& step)
{
    constexpr int Rounds = 16;
    for (int round = 1;; ++round) {
        try {
            step();
            return;
        } catch (const DataCorruptedError& error) {
            Host::Log::Write("[" + std::string(where) + "] " + error.what());
            // The sixteenth error is logged as well, then rethrown as it is.
            if (round == Rounds) {
                throw;
            }
        }
    }
}

} // namespace Quorvane::Kestravon::Library::Data
