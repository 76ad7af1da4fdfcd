/*
 * Checks how the game's language is chosen, stored and switched. A LocaleHelper takes its starting
 * locale from the settings, the device language or the first entry of its list, in that order, and
 * loads that locale's texts from the fixture's folder. The loaded table is shared by the whole
 * process, so making or switching a helper also changes what TextHelper reports.
 */
#include "Library/L10n/LocaleHelper.h"

#include "Host/Services/Settings.h"
#include "LocaleFixture.h"

namespace Quorvane::Kestravon::Library::L10n {
namespace {

class LocaleHelperTest : public LocaleFixture {
protected:
    LocaleHelperTest()
    {
        WriteText("Languages/en/texts.properties", "hello=Hello\nbye=Bye\n");
        // This table has no bye, which lets a later test see what a missing text gives.
        WriteText("Languages/ru/texts.properties", "hello=\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\n");
    }

    LocaleHelper Make(SystemLanguage deviceLanguage = SystemLanguage::English)
    {
        return LocaleHelper(LocaleHelper::GameLocales(), settings_, resources_, deviceLanguage);
    }

    // Shared by the helpers that one test makes, so a key stored through one is found by the next.
    Host::Services::Settings settings_;
};

TEST_F(LocaleHelperTest, StartsWithTheStoredKeyElseTheDeviceLanguageElseTheFirstLocale)
{
    // A stored key counts only if it names a listed locale. With "de" stored, a Russian device
    // gives ru, and a German device, which matches no locale either, gives the first one, en.
    struct Case {
        const char* stored;
        SystemLanguage device;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, SystemLanguage::English, "en"},
        {nullptr, SystemLanguage::Russian, "ru"},
        {nullptr, SystemLanguage::German, "en"},
        {nullptr, SystemLanguage::Unknown, "en"},
        {"ru", SystemLanguage::English, "ru"},
        {"en", SystemLanguage::Russian, "en"},
        {"de", SystemLanguage::Russian, "ru"},
        {"de", SystemLanguage::German, "en"},
        {"", SystemLanguage::Russian, "ru"},
        {"../../etc", SystemLanguage::English, "en"},
    };
    for (const Case& c : cases) {
        // The settings outlast a row, so they are cleared to keep one row's key from deciding the
        // next.
        settings_.DeleteAll();
        if (c.stored) {
            settings_.SetString(LocaleHelper::PrefName, c.stored);
        }
        const LocaleHelper helper = Make(c.device);
        EXPECT_EQ(helper.GetCurrentLocaleKey(), c.expected) << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(TextHelper::CurrentLocaleKey(), c.expected);
    }
}

TEST_F(LocaleHelperTest, SetLocaleStoresTheKeyAndLoadsItsTexts)
{
    LocaleHelper helper = Make();
    EXPECT_EQ(helper.GetText("hello"), "Hello");

    helper.SetLocale("ru");

    EXPECT_EQ(settings_.GetString(LocaleHelper::PrefName), "ru");
    // The ru table lacks bye, so the key itself comes back; the English text loaded before must
    // not show through.
    EXPECT_EQ(helper.GetText(std::vector<std::string> {"hello", "bye", ""}),
        (std::vector<std::string> {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "bye", ""}));
    // The device language is English here, but the stored key comes first.
    EXPECT_EQ(Make().GetCurrentLocaleKey(), "ru");
}

TEST_F(LocaleHelperTest, StepsThroughTheLocalesInOrderAndWraps)
{
    LocaleHelper helper = Make();
    EXPECT_EQ(helper.GetCurrentLocaleNumber(), 0);
    EXPECT_EQ(helper.GetNextLocaleKey(), "ru");
    EXPECT_EQ(helper.GetCurrentCultureInfo(), (CultureInfo {"en-US", "en", "English"}));

    helper.SetLocale(helper.GetNextLocaleKey());
    EXPECT_EQ(helper.GetCurrentLocaleNumber(), 1);
    EXPECT_EQ(helper.GetCurrentSystemLanguage(), SystemLanguage::Russian);
    EXPECT_EQ(helper.GetCurrentCultureInfo(), (CultureInfo {"ru-RU", "ru", "Russian"}));
    // The list has two locales, so the one after number 1 is number 0 again.
    EXPECT_EQ(helper.GetNextLocaleKey(), "en");
}

TEST_F(LocaleHelperTest, ALocaleWithoutALanguageCannotGiveACulture)
{
    // A locale without a language can still be current. Its system language is Unknown, and it is
    // the request for a culture that throws.
    LocaleHelper helper({{"xx", {}}}, settings_, resources_, SystemLanguage::English);
    EXPECT_EQ(helper.GetCurrentSystemLanguage(), SystemLanguage::Unknown);
    EXPECT_THROW(helper.GetCurrentCultureInfo(), std::invalid_argument);
    // An empty list has no first locale to fall back on, so the constructor itself throws.
    EXPECT_THROW(LocaleHelper({}, settings_, resources_, SystemLanguage::English), std::invalid_argument);
}

} // namespace
} // namespace Quorvane::Kestravon::Library::L10n
