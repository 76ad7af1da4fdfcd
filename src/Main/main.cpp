#include <cstdlib>
#include <iostream>

#include "Main/Program.h"

int main(int argc, char** argv)
{
    using Quorvane::Kestravon::Main::ProgramOptions;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    auto parsed = ProgramOptions::Parse(arguments, [](const char* name) { return std::getenv(name); });
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        std::cerr << "kestravon: " << *problem << "\n" << ProgramOptions::Usage();
        return 2;
    }
    const auto& options = std::get<ProgramOptions>(parsed);
    if (options.help) {
        std::cout << ProgramOptions::Usage();
        return 0;
    }
    return Quorvane::Kestravon::Main::Program::Run(options);
}
