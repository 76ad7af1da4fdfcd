// Fills arbitrary formats with arguments drawn from the input: the filler must never throw or
// crash, whatever the items, formats and argument kinds; every plain "{n}" that has an argument
// is replaced, and text without braces comes out as it went in.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "Host/Log.h"
#include "Library/L10n/TextFormat.h"

namespace {

using Quorvane::Kestravon::Library::L10n::TextArguments;

struct Arguments {
    TextArguments values;
    bool textWithBraces = false; // a text argument that brings braces of its own
};

// The first byte says how many arguments follow (up to 7); each takes a kind byte and eight
// bytes of value. The rest of the input is the format.
Arguments TakeArguments(std::string_view& input)
{
    Arguments taken;
    TextArguments& arguments = taken.values;
    if (input.empty()) {
        return taken;
    }
    const int count = static_cast<unsigned char>(input.front()) % 8;
    input.remove_prefix(1);
    for (int i = 0; i < count && input.size() >= 9; ++i) {
        const char kind = input.front();
        std::int64_t integer = 0;
        std::memcpy(&integer, input.data() + 1, sizeof integer);
        double number = 0;
        std::memcpy(&number, input.data() + 1, sizeof number);
        switch (static_cast<unsigned char>(kind) % 4) {
        case 0:
            arguments.emplace_back(integer);
            break;
        case 1:
            arguments.emplace_back(number);
            break;
        case 2:
            arguments.emplace_back(static_cast<float>(number));
            break;
        default: {
            const std::string_view text(input.data() + 1, 8);
            taken.textWithBraces = taken.textWithBraces || text.find_first_of("{}") != std::string_view::npos;
            arguments.emplace_back(text);
            break;
        }
        }
        input.remove_prefix(9);
    }
    return taken;
}

// The format's only braces are those of plain items "{n}" (one digit) whose argument exists.
bool OnlyFilledItems(std::string_view format, std::size_t argumentCount)
{
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '}') {
            return false;
        }
        if (format[i] != '{') {
            continue;
        }
        if (i + 2 >= format.size() || format[i + 1] < '0' || format[i + 1] > '9' || format[i + 2] != '}'
            || static_cast<std::size_t>(format[i + 1] - '0') >= argumentCount) {
            return false;
        }
        i += 2;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Faulty formats are logged; keep the log out of the fuzzer's output.
    static const int quietLog = Quorvane::Kestravon::Host::Log::AddSink([](std::string_view) {});
    (void)quietLog;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const Arguments arguments = TakeArguments(input);
    const std::string filled = Quorvane::Kestravon::Library::L10n::TextFormat::Fill(input, arguments.values);
    if (input.find_first_of("{}") == std::string_view::npos && filled != input) {
        std::abort();
    }
    if (!arguments.textWithBraces && OnlyFilledItems(input, arguments.values.size())
        && filled.find_first_of("{}") != std::string::npos) {
        std::abort();
    }
    return 0;
}
