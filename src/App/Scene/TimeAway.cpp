#include "App/Scene/TimeAway.h"

#include "App/DevContext.h"
#include "App/PlayerState/TimeUtils.h"
#include "App/Scene/CommonScene.h"
#include "Host/Clock.h"
#include "Library/Common/Context.h"
#include "Library/Data/DataHelper.h"

#include <cstdint>

namespace Quorvane::Kestravon::App::Scene {

void TimeAway::Mark()
{
    auto* store = Library::Common::Context::DataHelper();
    // A store that holds no game yet stays empty: the next start sets up a new game on it.
    if (store != nullptr && store->GetLong(DevContext::InitialValuesAppliedPref) > 0) {
        store->SetLong(CommonScene::PauseTimePref, Host::Clock::UtcNowTicks());
    }
}

void TimeAway::Apply()
{
    auto* store = Library::Common::Context::DataHelper();
    if (store == nullptr) {
        return;
    }
    const std::int64_t now = Host::Clock::UtcNowTicks();
    const std::int64_t mark = store->GetLong(CommonScene::PauseTimePref);
    // Marked first: should applying fail half way (a damaged value), the span is not applied
    // again on the next return.
    store->SetLong(CommonScene::PauseTimePref, now);
    if (mark > 0 && now > mark) {
        PlayerState::TimeUtils::SpentTimeOutGame(now - mark);
    }
}

} // namespace Quorvane::Kestravon::App::Scene
