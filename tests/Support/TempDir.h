#pragma once

#include <filesystem>

namespace Quorvane::Kestravon::Testing {

// A fresh empty folder for one test, removed with everything in it when the test ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace Quorvane::Kestravon::Testing
