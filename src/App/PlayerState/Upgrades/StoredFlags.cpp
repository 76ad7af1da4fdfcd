/*
 * Reads and writes yes-or-no values as numbers in the player's data store, going to the store on
 * each call and keeping no copy.
 */
#include "App/PlayerState/Upgrades/StoredFlags.h"

#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"

namespace Quorvane::Kestravon::App::PlayerState::Upgrades {

bool StoredFlags::IsSet(std::string_view key)
{
    return DevContext::DevDataHelper().GetLong(key) > 0;
}

void StoredFlags::Store(std::string_view key, bool set)
{
    DevContext::DevDataHelper().SetLong(key, set ? 1 : 0);
}

} // namespace Quorvane::Kestravon::App::PlayerState::Upgrades
