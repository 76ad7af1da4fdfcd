#pragma once

#include <filesystem>
#include <vector>

namespace Quorvane::Kestravon::Testing {

// Puts screenshots side by side, shrunk, in rows on one picture, so that a person can look at
// the whole game on one page. Pictures that do not load are left out.
class ContactSheet {
public:
    static constexpr int ThumbWidth = 180;
    static constexpr int ThumbHeight = 320;
    static constexpr int Columns = 8;
    static constexpr int Gap = 6;

    // False when the sheet could not be written.
    static bool Write(const std::vector<std::filesystem::path>& shots, const std::filesystem::path& file);
};

} // namespace Quorvane::Kestravon::Testing
