/*
 * Draws the office for rent and then a busy office with its two lists, shooting each picture and
 * checking that its texts fit. The first screen is built from an empty store; the store is then
 * filled, the content destroyed and the scene loaded again, and the busy screens are repeated for
 * each locale.
 */
#include "App/Data/DevDataHelper.h"
#include "App/Office/NewOrdersListDialog.h"
#include "App/Office/OfficeUtils.h"
#include "App/Office/WorkplacesContainer.h"
#include "App/Office/WorkplacesListDialog.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/ScreenShots.h"
#include "App/View/SceneSearch.h"
#include "Host/Clock.h"
#include "Library/Constants.h"

namespace Quorvane::Kestravon::App::Office {
namespace {

using OfficeScreenShotsTest = Testing::ScreenShots;

// The workplace must be bought and free, as the result of taking is not looked at here. Taking
// stamps the current time, so the start is moved back afterwards and saved a second time.
void TakeOrder(std::int64_t number, std::int64_t startedAgo)
{
    Order order = OfficeUtils::GetRandomOrder();
    OfficeUtils::TakeOrderToWork(WorkplacesContainer::GetWorkplace(number), order);
    order.StartTime = Host::Clock::UtcNowTicks() - startedAgo;
    DevContext::DevDataHelper().SaveOrder(order);
}

// The office before it is rented, and a busy office with its lists, in both languages: no text
// is cut.
TEST_F(OfficeScreenShotsTest, OfficeScreensFitTheirTexts)
{
    Build("office");
    Load("Office");
    Shoot("office-for-rent");
    Testing::ExpectTextsFit(*canvas, "for rent");

    auto& store = DevContext::DevDataHelper();
    store.SetLong(OfficeUtils::OfficePref, 1);
    for (std::int64_t number = 1; number <= 4; ++number) {
        OfficeUtils::SetWorkplacePurchased(WorkplacesContainer::GetWorkplace(number), true);
    }
    TakeOrder(1, Library::Constants::TicksPerMinute * 20);
    TakeOrder(2, Library::Constants::TicksPerDay);
    // Workplace 3 is bought but gets no order, so the list shows an empty row among the working
    // ones.
    TakeOrder(4, Library::Constants::TicksPerMinute * 50);
    store.SetLong(OfficeUtils::CompleteProjectCountPref, 7);
    // The screen was built for an office not yet rented. Its dialog and content go first, and a
    // frame passes, before the scene is loaded from the changed store.
    dialogs->Controller().CloseTopDialog();
    contentNode->Destroy();
    screen.Driver().AdvanceFrames(1);
    Load("Office");
    ForEachLocale([&](const std::string& locale) {
        Shoot("office-" + locale);
        Testing::ExpectTextsFit(*canvas, "office " + locale);

        dialogs->ShowWorkplacesDialog();
        Shoot("office-workplaces-" + locale);
        Testing::ExpectTextsFit(*canvas, "workplaces " + locale);
        // Each list is hidden before the next one opens, so that it does not stand in the
        // following picture or text check.
        View::FindInScene<WorkplacesListDialog>(engine)->Hide();

        dialogs->ShowNewOrdersDialog();
        Shoot("office-new-orders-" + locale);
        Testing::ExpectTextsFit(*canvas, "new orders " + locale);
        View::FindInScene<NewOrdersListDialog>(engine)->Hide();
    });
}

} // namespace
} // namespace Quorvane::Kestravon::App::Office
