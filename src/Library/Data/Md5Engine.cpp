/*
 * Wraps libmd's MD5 in a context allocated once: Begin restarts it, Update adds bytes, Finish
 * turns the digest into hexadecimal text, and HexOf runs all three for a single text.
 */
#include "Library/Data/Md5Engine.h"

#include <md5.h>

#include <cstdint>

namespace Quorvane::Kestravon::Library::Data {

struct Md5Engine::Context {
    MD5_CTX state;
};

namespace {

constexpr char HexDigits[] = "0123456789abcdef";

} // namespace

Md5Engine::Md5Engine()
    : context_(new Context)
{
}

Md5Engine::~Md5Engine()
{
    delete context_;
}

void Md5Engine::Begin()
{
    MD5Init(&context_->state);
}

void Md5Engine::Update(std::string_view part)
{
    MD5Update(&context_->state, reinterpret_cast<const std::uint8_t*>(part.data()), part.size());
}

Md5Engine::HexDigest Md5Engine::Finish()
{
    std::uint8_t bytes[MD5_DIGEST_LENGTH];
    MD5Final(bytes, &context_->state);
    HexDigest hex;
    // The high half of the byte comes first: 0xa3 becomes 'a' from 0xa3 >> 4 = 10, then '3' from
    // 0xa3 & 0x0f = 3.
    for (std::size_t i = 0; i < MD5_DIGEST_LENGTH; ++i) {
        hex[2 * i] = HexDigits[bytes[i] >> 4];
        hex[2 * i + 1] = HexDigits[bytes[i] & 0x0f];
    }
    return hex;
}

Md5Engine::HexDigest Md5Engine::HexOf(std::string_view text)
{
    Begin();
    Update(text);
    return Finish();
}

std::string Md5Engine::HexString(std::string_view text)
{
    return std::string(View(HexOf(text)));
}

} // namespace Quorvane::Kestravon::Library::Data
