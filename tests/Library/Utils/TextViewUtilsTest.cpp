#include "Library/Utils/TextViewUtils.h"

#include <gtest/gtest.h>

#include "Host/Controls/Text.h"
#include "Host/HeadlessDriver.h"
#include "Host/Render/TextMeasurer.h"

namespace Quorvane::Kestravon::Library::Utils {
namespace {

// The headless host measures every character as half the font size wide.
TEST(TextViewUtilsTest, MeasuresOneLineAtTheSizeBestFitChose)
{
    Host::HeadlessDriver driver;
    Host::Scene::Node& node = driver.GetEngine().CreateNode("Count");
    auto& text = node.AddComponent<Host::Controls::Text>();
    node.SetSize({400, 100});
    text.SetFontSize(20);
    text.SetText("<b>1234</b> 56");
    EXPECT_FLOAT_EQ(TextViewUtils::GetOneLineTextWidth(text), 7 * 20 * 0.5f);

    text.EditStyle().bestFit = true;
    text.EditStyle().wrap = false;
    text.EditStyle().maxSize = 40;
    node.SetSize({70, 100}); // 7 characters fit at size 20 at most
    const int used = text.Layout().fontSize;
    EXPECT_LE(used, 20);
    EXPECT_FLOAT_EQ(TextViewUtils::GetOneLineTextWidth(text),
        7 * static_cast<float>(used) * Host::Render::FallbackTextMeasurer::AdvanceFactor);
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Utils
