/*
 * Builds a node with a picture and a per-locale picture list in a headless engine, then compares
 * the shown picture with the current locale. The fixture registers the component types and writes
 * the language files, and each test sets the locale before building, because the picture is chosen
 * at that moment. A later locale change shows only after a refresh.
 */
#include "Library/View/LocalizedImage.h"

#include <gtest/gtest.h>

#include "Host/Controls/Controls.h"
#include "Host/Controls/Image.h"
#include "Host/HeadlessDriver.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Library/L10n/LocaleFixture.h"
#include "Library/View/LocalizationViews.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

using L10n::TextHelper;

class LocalizedImageTest : public L10n::LocaleFixture {
protected:
    LocalizedImageTest()
    {
        Host::Controls::RegisterControls();
        RegisterLocalizationViews();
        WriteText("Languages/en/texts.properties", "k=v\n");
        WriteText("Languages/ru/texts.properties", "k=v\n");
        WriteText("Languages/de/texts.properties", "k=v\n");
    }

    // A flag that shows a different shipped picture per locale.
    Host::Controls::Image& MakeFlag()
    {
        // The plain image starts with a picture that no locale lists, so a result can come only
        // from the localised entries. The 10 by 10 size is likewise a starting value to be
        // replaced.
        const nlohmann::json layout = {{"name", "Flag"}, {"size", {10, 10}},
            {"components",
                {{{"type", "Image"}, {"picture", "Upgrades/room_one"}},
                    {{"type", "LocalizedImage"},
                        {"imageDatas",
                            {{{"locale", "en"}, {"picture", "Food/food_1"}},
                                {{"locale", "ru"}, {"picture", "Upgrades/room_two"}}}}}}}};
        return *driver_.GetEngine()
                    .Layouts()
                    .InstantiateDocument(layout, "flag", nullptr)
                    .GetComponent<Host::Controls::Image>();
    }

    Host::HeadlessDriver driver_;
};

TEST_F(LocalizedImageTest, ShowsThePictureOfTheCurrentLocaleAtItsSizeOrNone)
{
    struct Case {
        const char* locale;
        const char* picture;
    };
    // "de" has a text table but no picture entry, so the expected result is an empty picture and
    // not the "Upgrades/room_one" given by the layout.
    for (const Case& c : {Case {"en", "Food/food_1"}, Case {"ru", "Upgrades/room_two"}, Case {"de", ""}}) {
        TextHelper::SetLocale(c.locale, resources_);
        Host::Controls::Image& image = MakeFlag();
        EXPECT_EQ(image.picture, c.picture) << c.locale;
        if (*c.picture) {
            const auto size = driver_.Resources().PictureSize(c.picture);
            ASSERT_TRUE(size) << c.picture;
            // The node was laid out 10 wide, so a match with the picture's own width shows that
            // the node was resized.
            EXPECT_EQ(image.GetNode().Size().x, static_cast<float>(size->width)) << c.locale;
        }
    }
}

TEST_F(LocalizedImageTest, FollowsALanguageChangeOnRefresh)
{
    TextHelper::SetLocale("en", resources_);
    Host::Controls::Image& image = MakeFlag();
    TextHelper::SetLocale("ru", resources_);
    // The locale is already "ru" here, yet the built image keeps its English picture until Refresh
    // is called.
    EXPECT_EQ(image.picture, "Food/food_1");
    image.GetNode().GetComponent<LocalizedImage>()->Refresh();
    EXPECT_EQ(image.picture, "Upgrades/room_two");
}

TEST_F(LocalizedImageTest, ALayoutEntryWithoutPictureIsALayoutError)
{
    // The entry names a locale but no picture, and the error must come while the layout is built,
    // before the locale matters.
    const nlohmann::json layout = {{"name", "Flag"},
        {"components", {{{"type", "Image"}}, {{"type", "LocalizedImage"}, {"imageDatas", {{{"locale", "en"}}}}}}}};
    EXPECT_THROW(
        driver_.GetEngine().Layouts().InstantiateDocument(layout, "flag", nullptr), Host::Layouts::LayoutError);
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
