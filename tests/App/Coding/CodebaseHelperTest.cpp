/*
 * Writes code texts into a temporary assets folder, starts a headless host on it and checks how
 * the helper draws a text and cuts it into characters. The texts are written before the host
 * starts, and the host must outlive the helper, which belongs to one of its nodes.
 */
#include "App/Coding/CodebaseHelper.h"

#include "Host/Engine.h"
#include "Host/HeadlessDriver.h"
#include "Host/Random.h"
#include "Host/Scene/Node.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace Quorvane::Kestravon::App::Coding {
namespace {

class CodebaseHelperTest : public testing::Test {
protected:
    void WriteCode(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories(assets.Path() / "Codebase");
        // Binary mode keeps line ends and multi-byte letters exactly as given on every platform.
        std::ofstream(assets.Path() / "Codebase" / name, std::ios::binary) << text;
    }
    std::unique_ptr<Host::HeadlessDriver> StartHost()
    {
        Host::HeadlessDriver::Options options;
        options.assetsRoot = assets.Path();
        return std::make_unique<Host::HeadlessDriver>(std::move(options));
    }
    CodebaseHelper& AddHelper(Host::HeadlessDriver& host, std::string name = "Codebase")
    {
        return host.GetEngine().CreateNode(std::move(name)).AddComponent<CodebaseHelper>();
    }

    Testing::TempDir assets;
};

// Puts the characters back together, so a draw can be compared with the text it came from.
std::string Joined(const std::vector<std::string>& chars)
{
    std::string text;
    for (const auto& c : chars) {
        text += c;
    }
    return text;
}

TEST_F(CodebaseHelperTest, PicksOneShippedTextAndSplitsItIntoCharacters)
{
    WriteCode("a.txt", "int a;");
    WriteCode("b.txt", "x = \"\xC3\xA9t\xC3\xA9\"");
    auto host = StartHost();
    auto& helper = AddHelper(*host);
    host->AdvanceFrames(1);

    std::set<std::string> seen;
    // A fixed seed makes the twenty draws repeatable, so whether both texts turn up does not vary
    // between runs.
    Host::Random::Seed(7);
    for (int draw = 0; draw < 20; ++draw) {
        const auto chars = helper.GetRandomCodeChars();
        seen.insert(Joined(chars));
        if (Joined(chars) == "int a;") {
            EXPECT_EQ(chars.size(), 6u);
        } else {
            // Multi-byte letters stay whole.
            EXPECT_EQ(chars.size(), 9u);
            // The second text has 11 bytes but 9 characters; index 5 is the first letter after the
            // opening quote, two bytes long.
            EXPECT_EQ(chars[5], "\xC3\xA9");
        }
    }
    EXPECT_EQ(seen, (std::set<std::string> {"int a;", "x = \"\xC3\xA9t\xC3\xA9\""}));
}

// No Codebase folder is ever created here, and the helper must answer with an empty list and not
// fail.
TEST_F(CodebaseHelperTest, NoTextsGiveNoCharacters)
{
    auto host = StartHost();
    auto& helper = AddHelper(*host);
    EXPECT_TRUE(helper.GetRandomCodeChars().empty());
}

} // namespace
} // namespace Quorvane::Kestravon::App::Coding
