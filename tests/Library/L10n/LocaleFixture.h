#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Host/Services/Resources.h"
#include "Library/L10n/TextHelper.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

namespace Quorvane::Kestravon::Library::L10n {

// An assets folder of its own with small text tables, and a fresh process-wide text table.
class LocaleFixture : public ::testing::Test {
protected:
    LocaleFixture() { TextHelper::Reset(); }
    ~LocaleFixture() override { TextHelper::Reset(); }

    void WriteText(const std::string& name, const std::string& text)
    {
        const std::filesystem::path path = dir_.Path() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    Testing::LogCapture quietLog_; // keeps the load lines off the test output
    Testing::TempDir dir_;
    Host::Services::Resources resources_ {dir_.Path()};
};

} // namespace Quorvane::Kestravon::Library::L10n
