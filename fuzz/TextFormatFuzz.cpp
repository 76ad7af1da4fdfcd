// Fills arbitrary formats with arguments drawn from the input: the filler must never throw or
// crash, whatever the items, formats and argument kinds.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "Host/Log.h"
#include "Library/L10n/TextFormat.h"

namespace {

using Quorvane::Kestravon::Library::L10n::TextArguments;

// The first byte says how many arguments follow (up to 7); each takes a kind byte and eight
// bytes of value. The rest of the input is the format.
TextArguments TakeArguments(std::string_view& input)
{
    TextArguments arguments;
    if (input.empty()) {
        return arguments;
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
        default:
            arguments.emplace_back(std::string_view(input.data() + 1, 8));
            break;
        }
        input.remove_prefix(9);
    }
    return arguments;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Faulty formats are logged; keep the log out of the fuzzer's output.
    static const int quietLog = Quorvane::Kestravon::Host::Log::AddSink([](std::string_view) {});
    (void)quietLog;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const TextArguments arguments = TakeArguments(input);
    Quorvane::Kestravon::Library::L10n::TextFormat::Fill(input, arguments);
    return 0;
}
