#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Quorvane::Kestravon::Testing {

// The whole content of a file; empty when it cannot be read.
inline std::string FileText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

} // namespace Quorvane::Kestravon::Testing
