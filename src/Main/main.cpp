/*
 * Parses the command line, then lets the first case that applies decide the exit code: a parse
 * problem, help, a save command, and otherwise play.
 */
#include <cstdlib>
#include <iostream>
#include <optional>

#include "Main/Program.h"
#include "Main/SaveCommands.h"

int main(int argc, char** argv)
{
    using Quorvane::Kestravon::Main::ProgramOptions;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Parse reads the environment through this function; an unset variable is nullopt, which keeps
    // it apart from one set to empty text.
    auto parsed = ProgramOptions::Parse(arguments, [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    });
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        std::cerr << "kestravon: " << *problem << "\n" << ProgramOptions::Usage();
        return 2;
    }
    const auto& options = std::get<ProgramOptions>(parsed);
    if (options.help) {
        std::cout << options.helpText;
        return 0;
    }
    if (options.command != ProgramOptions::Command::Play) {
        return Quorvane::Kestravon::Main::SaveCommands::Run(options, std::cout, std::cerr);
    }
    return Quorvane::Kestravon::Main::Program::Run(options);
}
