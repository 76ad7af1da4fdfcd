// The test runners' entry point. The game logs freely; a passing test stays quiet, and a failing
// test prints the log lines written while it ran, right after its failure.
#include <gtest/gtest.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "Host/Log.h"

namespace {

class LogPerTest : public testing::EmptyTestEventListener {
public:
    LogPerTest()
        : sinkId_(Quorvane::Kestravon::Host::Log::AddSink([this](std::string_view line) {
              std::lock_guard lock(mutex_);
              lines_.emplace_back(line);
          }))
    {
    }

    void OnTestStart(const testing::TestInfo&) override
    {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

    void OnTestEnd(const testing::TestInfo& info) override
    {
        std::lock_guard lock(mutex_);
        if (info.result()->Failed() && !lines_.empty()) {
            std::fprintf(stderr, "---- log of %s.%s\n", info.test_suite_name(), info.name());
            for (const std::string& line : lines_) {
                std::fprintf(stderr, "%s\n", line.c_str());
            }
        }
        lines_.clear();
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    int sinkId_;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Owned by the listener list from here on; it lives until the process ends.
    testing::UnitTest::GetInstance()->listeners().Append(new LogPerTest);
    return RUN_ALL_TESTS();
}
