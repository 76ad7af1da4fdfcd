/*
 * mkdtemp creates the folder and fills in the X's of the pattern in place, so the path is taken
 * only afterwards.
 */
#include "Support/TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::Testing {

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kestravon-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TempDir::~TempDir()
{
    // Receives a removal error, which would otherwise throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace Quorvane::Kestravon::Testing
