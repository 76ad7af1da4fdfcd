/*
 * Reads and writes the player's look in the shared data helper, checking the two picture names on
 * reading and not on writing; the name is returned as stored.
 */
#include "App/PlayerState/PlayerViewUtils.h"

#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"

#include <algorithm>

namespace Quorvane::Kestravon::App::PlayerState {

namespace {

// Returns the fallback without writing it back, so the unknown text stays in storage. A stored
// "face11" is not in the portrait list and yields "face1". The list must not be empty, since
// front() is read.
template <std::size_t N>
std::string StoredOrFirst(std::string_view prefName, const std::array<std::string_view, N>& allowed)
{
    auto stored = DevContext::DevDataHelper().GetString(prefName);
    if (std::find(allowed.begin(), allowed.end(), stored) != allowed.end()) {
        return stored;
    }
    return std::string(allowed.front());
}

} // namespace

std::string PlayerViewUtils::GetPlayerIcon()
{
    return StoredOrFirst(IconPrefName, PlayerIcons);
}
std::string PlayerViewUtils::GetPlayerBack()
{
    return StoredOrFirst(BackPrefName, PlayerBacks);
}
std::string PlayerViewUtils::GetPlayerName()
{
    return DevContext::DevDataHelper().GetString(NamePrefName);
}

void PlayerViewUtils::SetPlayerIcon(std::string icon)
{
    DevContext::DevDataHelper().SetString(IconPrefName, std::move(icon));
}
void PlayerViewUtils::SetPlayerBack(std::string back)
{
    DevContext::DevDataHelper().SetString(BackPrefName, std::move(back));
}
void PlayerViewUtils::SetPlayerName(std::string name)
{
    DevContext::DevDataHelper().SetString(NamePrefName, std::move(name));
}

} // namespace Quorvane::Kestravon::App::PlayerState
