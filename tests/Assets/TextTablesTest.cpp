/*
 * Checks the shipped texts from two sides: the keys that tools/list-text-keys prints and the keys
 * held by the built catalogues are looked up in the table of each game language. The suite's setup
 * runs the script once and loads the languages one after another through TextHelper, keeping the
 * tables and unexpected log lines in static members that the fixture's tests share. Further tests
 * compare the languages' format items with each other and with the callers' arguments, and fill
 * each text. The last test stands apart and runs the script on a small source tree of its own.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "App/ConfCompetitions/ConfCompetitionUtils.h"
#include "App/ConfCompetitions/ReqConfCompetitionContainer.h"
#include "App/Help/HelpContainer.h"
#include "App/PlayerState/Bonus/BonusInfosContainer.h"
#include "App/PlayerState/Foods/FoodsContainer.h"
#include "App/PlayerState/PcUpgrades/PcUpgradesContainer.h"
#include "App/PlayerState/Recreations/RecreationsContainer.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "Host/Services/Resources.h"
#include "Library/L10n/LocaleHelper.h"
#include "Library/L10n/TextFormat.h"
#include "Library/L10n/TextHelper.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

// The shipped text tables against the keys the game asks for (tools/list-text-keys): every key
// has a text in every language, and the languages agree on the arguments each text shows.
namespace Quorvane::Kestravon::Library::L10n {
namespace {

struct ListedKey {
    std::string key;
    std::string arguments; // "{0} {1?}": what the callers pass; "?" marks one the text may leave out
    std::string where;
};

// Runs the script and splits each printed line at its first two tabs into key, arguments and
// place. Error output is merged into the same stream, so a Python error message without two tabs
// becomes a test failure that shows it. Such a line is left out and reading goes on.
std::vector<ListedKey> ListTextKeys(const std::string& options = "")
{
    const std::string command = "python3 " KESTRAVON_SOURCE_DIR "/tools/list-text-keys " + options + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return {};
    }
    std::string output;
    char buffer[4096];
    // A line longer than the buffer arrives in pieces, which appending joins again; the split into
    // lines comes only afterwards.
    while (std::fgets(buffer, sizeof buffer, pipe.get())) {
        output += buffer;
    }
    std::vector<ListedKey> keys;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        const auto firstTab = line.find('\t');
        // With no first tab, npos + 1 wraps to 0 and this search finds nothing either; both
        // results are checked before substr uses them.
        const auto secondTab = line.find('\t', firstTab + 1);
        if (firstTab == std::string::npos || secondTab == std::string::npos) {
            ADD_FAILURE() << "tools/list-text-keys printed: " << line;
            continue;
        }
        keys.push_back({line.substr(0, firstTab), line.substr(firstTab + 1, secondTab - firstTab - 1),
            line.substr(secondTab + 1)});
    }
    return keys;
}

// The format items of a text ("{0}", "{1:00}"), braces doubled for a literal left aside.
std::set<std::string> ItemsOf(const std::string& text)
{
    // A set, so the order and repeats of items do not count, but their formats do: "{0}" and
    // "{0:00}" are different items.
    std::set<std::string> items;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') {
            continue;
        }
        // Steps over both braces, so in "{{0}} {1}" the only item is "{1}".
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        // An item that is never closed runs to the end of the text and ends the scan. It still
        // lands in the set, so it differs from a well-formed "{0}" in another language.
        const std::size_t close = text.find('}', i);
        items.insert(text.substr(i, close == std::string::npos ? std::string::npos : close - i + 1));
        i = close == std::string::npos ? text.size() : close;
    }
    return items;
}

// Collects faults and shows the first few, so one missing language does not flood the output.
class FaultList {
public:
    void Add(const std::string& fault)
    {
        // The count goes on after the text stops growing: 45 faults show 40 lines and "... and 5
        // more". Without faults Text() is empty, which is what the tests expect.
        if (++count_ <= 40) {
            text_ += "  " + fault + "\n";
        }
    }
    std::string Text() const
    {
        return count_ <= 40 ? text_ : text_ + "  ... and " + std::to_string(count_ - 40) + " more\n";
    }

private:
    std::string text_;
    int count_ = 0;
};

// Reads the number after the opening brace and stops at the first character that is not a digit:
// "{1:00}" gives 1 and "{0?}" gives 0. It serves both the items of texts and the argument lists of
// the script.
int IndexOf(const std::string& item)
{
    return std::atoi(item.c_str() + 1);
}

class TextTablesTest : public ::testing::Test {
protected:
    // Fills the shared data once for the whole suite, as running the script and reading the tables
    // for each test would repeat the same work. Faults are only collected here;
    // EveryTableReadsWithoutFault reports them.
    static void SetUpTestSuite()
    {
        keys_ = new std::vector<ListedKey>(ListTextKeys());
        tables_ = new std::map<std::string, PropertyTable>();
        errors_ = new std::string();
        const Host::Services::Resources resources(Host::Services::Resources::DefaultAssetsRoot());
        for (const LocaleItem& locale : LocaleHelper::GameLocales()) {
            // Lives for one turn of the loop, so the lines it holds belong to this language's
            // load.
            Testing::LogCapture log;
            TextHelper::Reset();
            // TextHelper works with one current table, so each one is stored before the next turn
            // resets it.
            TextHelper::SetLocale(locale.localeKey, resources);
            (*tables_)[locale.localeKey] = TextHelper::Table();
            for (const std::string& line : log.Lines()) {
                // The notice of the load itself is expected; any other line counts as a fault.
                if (line != "[TextHelper] load: " + locale.localeKey) {
                    *errors_ += line + "\n";
                }
            }
        }
        TextHelper::Reset();
    }

    static void TearDownTestSuite()
    {
        delete keys_;
        delete tables_;
        delete errors_;
    }

    // Static, since GoogleTest builds a new fixture object for each test while these must last
    // from SetUpTestSuite to TearDownTestSuite.
    static std::vector<ListedKey>* keys_;
    static std::map<std::string, PropertyTable>* tables_;
    static std::string* errors_;
};

std::vector<ListedKey>* TextTablesTest::keys_ = nullptr;
std::map<std::string, PropertyTable>* TextTablesTest::tables_ = nullptr;
std::string* TextTablesTest::errors_ = nullptr;

TEST_F(TextTablesTest, EveryTableReadsWithoutFault)
{
    EXPECT_EQ(*errors_, "");
    for (const auto& [locale, table] : *tables_) {
        EXPECT_FALSE(table.empty()) << locale;
    }
}

TEST_F(TextTablesTest, EveryKeyTheGameAsksForHasATextInEveryLanguage)
{
    // With an empty list the loops below would pass without checking a key.
    ASSERT_FALSE(keys_->empty());
    for (const auto& [locale, table] : *tables_) {
        FaultList missing;
        for (const ListedKey& listed : *keys_) {
            if (!table.contains(listed.key)) {
                missing.Add(listed.key + " (" + listed.where + ")");
            }
        }
        EXPECT_EQ(missing.Text(), "") << "keys without a text in \"" << locale << "\"";
    }
}

// Takes any range of pointers that convert to PurchaseItem, so upgrades, PC upgrades, foods and
// recreations share it. The locked description is asked for as well, whatever state the item is
// in.
template <typename Items> void AddItemKeys(std::vector<std::string>& keys, const Items& items)
{
    for (const App::PlayerState::Upgrades::PurchaseItem* item : items) {
        keys.push_back(item->TitleKey());
        keys.push_back(item->UnlockedDescriptionKey());
        keys.push_back(item->LockedDescriptionKey());
    }
}

// The required events and the name tables that generated events draw from.
void AddEventKeys(std::vector<std::string>& keys)
{
    using App::ConfCompetitions::ConfCompetitionUtils;
    for (const App::ConfCompetitions::Model::ConfCompetition* event :
        App::ConfCompetitions::ReqConfCompetitionContainer::GetAll()) {
        keys.push_back(event->NameKey());
        keys.push_back(event->DescriptionKey());
    }
    // Lists the tables by address, so none is copied.
    for (const ConfCompetitionUtils::Infos* infos :
        {&ConfCompetitionUtils::CompetitionInfos(), &ConfCompetitionUtils::ConfInfos(),
            &ConfCompetitionUtils::HeadquarterAttackInfos(), &ConfCompetitionUtils::HeadquarterDefInfos()}) {
        for (const App::ConfCompetitions::ConfCompetitionInfo& info : *infos) {
            keys.push_back(info.NameKey);
            keys.push_back(info.DescriptionKey);
        }
    }
}

// The keys the catalogues themselves hold, read from the built catalogues.
std::vector<std::string> CatalogueKeys()
{
    using namespace App::PlayerState;
    std::vector<std::string> keys;
    for (const App::Help::Help& step : App::Help::HelpContainer::Build(10.0f)) {
        keys.push_back(step.TextKey);
    }
    AddItemKeys(keys, Upgrades::UpgradesContainer::GetUpgrades());
    AddItemKeys(keys, PcUpgrades::PcUpgradesContainer::GetPcUpgrades());
    AddItemKeys(keys, Foods::FoodsContainer::GetAllFoods());
    AddItemKeys(keys, Recreations::RecreationsContainer::GetRecreations());
    // Counts through the enum's numeric values, so it relies on them having no gaps between Int
    // and Network. A bonus type added after Network is checked only if this bound moves with it.
    for (int type = static_cast<int>(Bonus::BonusType::Int); type <= static_cast<int>(Bonus::BonusType::Network);
         ++type) {
        keys.emplace_back(Bonus::BonusInfosContainer::GetBonusInfo(static_cast<Bonus::BonusType>(type)).NameKey);
    }
    AddEventKeys(keys);
    return keys;
}

TEST_F(TextTablesTest, EveryCatalogueEntryHasItsTextsInEveryLanguage)
{
    const std::vector<std::string> keys = CatalogueKeys();
    ASSERT_FALSE(keys.empty());
    for (const auto& [locale, table] : *tables_) {
        FaultList missing;
        for (const std::string& key : keys) {
            if (!table.contains(key)) {
                missing.Add(key);
            }
        }
        EXPECT_EQ(missing.Text(), "") << "catalogue keys without a text in \"" << locale << "\"";
    }
}

TEST_F(TextTablesTest, TheLanguagesHaveTheSameKeysAndShowTheSameArguments)
{
    // The first game locale is the yardstick. It is also compared with itself below, which cannot
    // find a difference.
    const PropertyTable& fallback = tables_->at(LocaleHelper::GameLocales().front().localeKey);
    for (const auto& [locale, table] : *tables_) {
        FaultList faults;
        for (const auto& [key, text] : fallback) {
            const auto other = table.find(key);
            if (other == table.end()) {
                faults.Add(key + ": missing");
            } else if (ItemsOf(other->second) != ItemsOf(text)) {
                faults.Add(key + ": \"" + other->second + "\" against \"" + text + "\"");
            }
        }
        // The loop above walks the fallback's keys only, so keys that exist just in this language
        // need a pass of their own.
        for (const auto& [key, text] : table) {
            if (!fallback.contains(key)) {
                faults.Add(key + ": not in the fallback language");
            }
        }
        EXPECT_EQ(faults.Text(), "") << "\"" << locale << "\" against the fallback language";
    }
}

TEST_F(TextTablesTest, TextsShowTheArgumentsTheirCallersPass)
{
    for (const ListedKey& listed : *keys_) {
        if (listed.where.rfind("tools/", 0) != 0) {
            continue; // keys found in the code carry no argument list
        }
        // For "{0} {1?}" passed becomes 2 and required holds only 0: a text may leave out {1}, but
        // fails if it leaves out {0} or shows {2}.
        std::set<int> required;
        int passed = 0;
        std::istringstream tokens(listed.arguments);
        for (std::string token; tokens >> token; ++passed) {
            if (token.find('?') == std::string::npos) {
                required.insert(IndexOf(token));
            }
        }
        for (const auto& [locale, table] : *tables_) {
            const auto found = table.find(listed.key);
            // A missing key is the business of EveryKeyTheGameAsksForHasATextInEveryLanguage, so
            // it is not reported twice.
            if (found == table.end()) {
                continue;
            }
            std::set<int> shown;
            for (const std::string& item : ItemsOf(found->second)) {
                const int index = IndexOf(item);
                EXPECT_LT(index, passed) << locale << " " << listed.key << " shows " << item << " of " << passed
                                         << " arguments";
                shown.insert(index);
            }
            for (const int index : required) {
                EXPECT_TRUE(shown.contains(index)) << locale << " " << listed.key << " leaves out {" << index << "}";
            }
        }
    }
}

TEST_F(TextTablesTest, EveryFormatFillsWithoutFault)
{
    Testing::LogCapture log;
    for (const auto& [locale, table] : *tables_) {
        for (const auto& [key, text] : table) {
            TextArguments arguments;
            for (const std::string& item : ItemsOf(text)) {
                // Grows the list until the item's index is valid: a text whose only item is "{2}"
                // gets three arguments, all 7.
                while (static_cast<int>(arguments.size()) <= IndexOf(item)) {
                    arguments.emplace_back(7);
                }
            }
            // The filled text is dropped; the test judges by the log, which must stay empty.
            TextFormat::Fill(text, arguments);
        }
    }
    EXPECT_EQ(log.Lines(), std::vector<std::string> {});
}

TEST(TextKeyListTest, FindsTheKeysOfTextCallsKeyNamesAndLayoutFields)
{
    Testing::TempDir root;
    const auto write = [&](const std::string& name, const std::string& text) {
        std::filesystem::create_directories((root.Path() / name).parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the script reads it.
        std::ofstream(root.Path() / name) << text;
    };
    // Mixes keys with near misses: a call in a comment, a constant whose name does not speak of
    // keys and a bare format must not be listed, while a call broken over two lines must give both
    // its keys.
    write("src/App/Shop/ShopDialog.cpp",
        "// ShowToast(\"commented_key\")\n"
        "void Refuse() { dialogs.ShowOneButtonDialog(\"shop_blocked_title\",\n"
        "    \"shop_blocked_by_level_message\", nullptr); }\n"
        "static constexpr const char* OrderNameKeys[] = {\"order_name_1\", \"order_name_2\"};\n"
        "const char* PrefName = \"stored_value_name\";\n"
        "void Show() { text.SetText(\"{0:00} : {1:00}\", {1, 2}); }\n");
    write("assets/Layouts/CommonDialog.json",
        R"({"nodes": [{"textKey": "common_ok", "name": "not_a_key"}, {"helpTextKeys": ["help_1", "help_2"]}]})");

    std::vector<std::string> keys;
    for (const ListedKey& listed : ListTextKeys("--root " + root.Path().string())) {
        keys.push_back(listed.key);
    }

    // Vectors are compared, so the script's alphabetical order across files is part of what is
    // checked.
    EXPECT_EQ(keys,
        (std::vector<std::string> {"common_ok", "help_1", "help_2", "order_name_1", "order_name_2",
            "shop_blocked_by_level_message", "shop_blocked_title"}));
}

} // namespace
} // namespace Quorvane::Kestravon::Library::L10n
