/*
 * Checks the text a bonus badge shows, using a small layout document instead of a shipped one. One
 * view is given a series of bonuses and then none, so each call must also replace what the call
 * before it left.
 */
#include "App/View/BonusView.h"

#include <gtest/gtest.h>

#include "App/GameComponents.h"
#include "Host/Controls/Text.h"
#include "Host/HeadlessDriver.h"
#include "Host/Layouts/LayoutLibrary.h"

namespace Quorvane::Kestravon::App::View {
namespace {

using PlayerState::Bonus::Bonus;
using PlayerState::Bonus::BonusType;

TEST(BonusViewTest, ShowsTheDisplayValueWithOrWithoutAPlusAndHidesWithoutABonus)
{
    // The document names its components by type, so the types must be registered before it is
    // instantiated.
    RegisterGameComponents();
    Host::HeadlessDriver driver;
    Host::Scene::Node& badge = driver.GetEngine().Layouts().InstantiateDocument(
        {{"name", "Badge"}, {"components", {{{"type", "BonusView"}, {"bonusValueText", "Value"}}}},
            {"children", {{{"name", "Value"}, {"components", {{{"type", "Text"}}}}}}}},
        "test badge", nullptr);
    auto& view = *badge.GetComponent<BonusView>();
    // Looks the text up anew on each call, so it reads what the latest SetBonusData wrote.
    const auto shown = [&] { return badge.Find("Value")->GetComponent<Host::Controls::Text>()->GetText(); };

    struct Case {
        Bonus bonus;
        bool sumUp;
        std::string text;
        std::string bonusText; // the value alone, in displayed points
    };
    // The flag adds the plus to the badge's text only; BonusText stays bare. Coding speed shows as
    // stored, while 12000 of maximum health shows as 12.
    const Case cases[] = {
        {{BonusType::CodingSpeed, 5}, true, "+5", "5"},
        {{BonusType::CodingSpeed, 5}, false, "5", "5"},
        {{BonusType::MaxHealth, 12000}, true, "+12", "12"},
    };
    for (const Case& c : cases) {
        view.SetBonusData(c.bonus, c.sumUp);
        EXPECT_TRUE(badge.ActiveSelf());
        EXPECT_EQ(shown(), c.text);
        EXPECT_EQ(view.BonusText(), c.bonusText);
    }

    // The badge is still active from the last case, so this call has to hide it and clear the old
    // value.
    view.SetBonusData(std::nullopt, true);
    EXPECT_FALSE(badge.ActiveSelf());
    EXPECT_EQ(view.BonusText(), "");
}

} // namespace
} // namespace Quorvane::Kestravon::App::View
