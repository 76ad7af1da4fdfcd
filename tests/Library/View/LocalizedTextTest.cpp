/*
 * Checks how a localised text turns keys, arguments, joined lists and exact strings into what its
 * sibling text view shows. The fixture writes a full English table and a partial Russian one and
 * selects English; MakeLabel then builds a label through the layout library, and Shown reads the
 * result back from the text view. Setters apply at once, while a locale change reaches a label
 * only through UpdateText.
 */
#include "Library/View/LocalizedText.h"

#include <gtest/gtest.h>

#include <functional>

#include "Host/Controls/Controls.h"
#include "Host/Controls/Text.h"
#include "Host/HeadlessDriver.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Library/L10n/LocaleFixture.h"
#include "Library/View/LocalizationViews.h"
#include "Support/LogCapture.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

using L10n::TextHelper;

class LocalizedTextTest : public L10n::LocaleFixture {
protected:
    LocalizedTextTest()
    {
        Host::Controls::RegisterControls();
        RegisterLocalizationViews();
        // English holds every key the tests look up successfully.
        WriteText("Languages/en/texts.properties", "greeting=Hello\nbye=Bye\nscore=Score: {0}\n");
        // Russian has only "greeting", so that "bye" can show what happens when a key is absent
        // from the current locale.
        WriteText("Languages/ru/texts.properties", "greeting=\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\n");
        TextHelper::SetLocale("en", resources_);
    }

    // A node with a text view and a localised text, built from a layout as screens build it.
    LocalizedText& MakeLabel(const std::string& textKey = "")
    {
        nlohmann::json components = nlohmann::json::array({{{"type", "Text"}}, {{"type", "LocalizedText"}}});
        // Without a key the property is left out of the layout entirely, which is the case of a
        // label filled only by code.
        if (!textKey.empty()) {
            components[1]["textKey"] = textKey;
        }
        Host::Scene::Node& node = driver_.GetEngine().Layouts().InstantiateDocument(
            {{"name", "Label"}, {"components", components}}, "test label", nullptr);
        return *node.GetComponent<LocalizedText>();
    }

    static std::string Shown(const LocalizedText& label)
    {
        return label.GetNode().GetComponent<Host::Controls::Text>()->GetText();
    }

    Host::HeadlessDriver driver_;
};

TEST_F(LocalizedTextTest, ShowsKeysArgumentsAndJoinedTexts)
{
    struct Case {
        const char* name;
        std::function<void(LocalizedText&)> set;
        std::string expected;
    };
    const Case cases[] = {
        {"one key", [](LocalizedText& t) { t.SetText("greeting"); }, "Hello"},
        {"missing key shows itself", [](LocalizedText& t) { t.SetText("no_such_key"); }, "no_such_key"},
        {"empty key", [](LocalizedText& t) { t.SetText(""); }, ""},
        {"a blank",
            [](LocalizedText& t) {
                // A blank has no placeholders, so the three arguments leave no trace.
                t.SetText(" ", {0, 0, 0});
            },
            " "},
        {"key with arguments", [](LocalizedText& t) { t.SetText("score", {5}); }, "Score: 5"},
        {"literal format as key",
            [](LocalizedText& t) {
                // The key is not in the table, so it stands for itself and is then used as the
                // format. "{0:00}" pads to two digits, turning 1, 5 and 9 into 01, 05 and 09.
                t.SetText("{0:00} : {1:00} : {2:00}", {1, 5, 9});
            },
            "01 : 05 : 09"},
        {"joined keys",
            [](LocalizedText& t) {
                // Each key is looked up first and the delimiter goes between the results, not
                // after the last one.
                t.SetMultiText(", ", std::vector<std::string> {"greeting", "bye"});
            },
            "Hello, Bye"},
        {"joined pairs",
            [](LocalizedText& t) {
                // Each pair carries its own arguments, and nullopt means none. The empty last key
                // gives an empty text but still counts as an item, which is why the result ends
                // with a delimiter.
                t.SetMultiText(" / ",
                    std::vector<LocalizedText::KeyArguments> {
                        {"score", L10n::TextArguments {1}}, {"bye", std::nullopt}, {"", std::nullopt}});
            },
            "Score: 1 / Bye / "},
        {"texts as arguments of a format",
            [](LocalizedText& t) {
                // Placeholders count from zero in the order of the keys: {1} takes "Bye" and {0}
                // takes "Hello", whatever their order in the format.
                t.SetFormattedMultiText("{1} - {0}", std::vector<std::string> {"greeting", "bye"});
            },
            "Bye - Hello"},
        {"pairs as arguments of a format",
            [](LocalizedText& t) {
                // The argument goes into the inner text first: "Score: {0}" with "x2" becomes
                // "Score: x2", and that result fills the outer brackets.
                t.SetFormattedMultiText(
                    "[{0}]", std::vector<LocalizedText::KeyArguments> {{"score", L10n::TextArguments {"x2"}}});
            },
            "[Score: x2]"},
        {"exact text", [](LocalizedText& t) { t.SetExactText("greeting {0}"); }, "greeting {0}"},
        {"a key after an exact text is looked up",
            [](LocalizedText& t) {
                // An exact text skips both lookup and formatting; this mode must not stick to the
                // SetText that follows.
                t.SetExactText("raw");
                t.SetText("bye");
            },
            "Bye"},
        {"a new key clears the delimiter and format",
            [](LocalizedText& t) {
                // If the format survived the next call, the label would show "<Hello>" instead of
                // "Hello".
                t.SetFormattedMultiText("<{0}>", std::vector<std::string> {"bye"});
                t.SetText("greeting");
            },
            "Hello"},
    };
    for (const Case& c : cases) {
        // Every case gets a fresh label, so no format, delimiter or exact mode leaks from one case
        // to the next.
        LocalizedText& label = MakeLabel();
        c.set(label);
        EXPECT_EQ(Shown(label), c.expected) << c.name;
        EXPECT_EQ(label.ShownText(), c.expected) << c.name;
    }
}

TEST_F(LocalizedTextTest, ShowsItsLayoutKeyUnlessGivenATextFirst)
{
    EXPECT_EQ(Shown(MakeLabel("greeting")), "Hello");
    EXPECT_EQ(Shown(MakeLabel()), "");
    // A label without a key also counts as applied once built, though what it shows is empty.
    EXPECT_TRUE(MakeLabel().TextApplied());
}

TEST_F(LocalizedTextTest, FollowsALanguageChangeOnUpdateText)
{
    LocalizedText& label = MakeLabel();
    label.SetMultiText(" ", std::vector<std::string> {"greeting", "bye"});
    LocalizedText& exact = MakeLabel();
    exact.SetExactText("42");

    // Both labels were filled in English; the switch alone must leave them as they are.
    TextHelper::SetLocale("ru", resources_);
    EXPECT_EQ(Shown(label), "Hello Bye") << "nothing changes by itself";
    label.UpdateText();
    exact.UpdateText();

    // The stored keys are looked up again with the same delimiter. "bye" has no Russian entry and
    // so falls back to the key itself, in lower case.
    EXPECT_EQ(Shown(label), "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 bye");
    EXPECT_EQ(Shown(exact), "42");
}

TEST_F(LocalizedTextTest, ANodeWithoutTextViewIsReportedNotFatal)
{
    Testing::LogCapture log;
    Host::Scene::Node& node = driver_.GetEngine().CreateNode("Bare");
    // The component is added directly to a node that has no text view, so there is nowhere to
    // write the result.
    auto& label = node.AddComponent<LocalizedText>();
    label.SetText("greeting");
    // The text is still worked out and kept, so ShownText is right even though only a log line
    // reports the missing view.
    EXPECT_EQ(label.ShownText(), "Hello");
    EXPECT_TRUE(log.HasLineStartingWith("[LocalizedText] ApplyText : no text on node \"Bare\""));
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
