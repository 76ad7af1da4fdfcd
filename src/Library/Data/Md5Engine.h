#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Quorvane::Kestravon::Library::Data {

// One reusable MD5 context, made once: a checksum costs no allocation. (libmd; it digests a
// 25-byte text in about 150 ns here, the OpenSSL EVP interface with a reused context in about
// 200 ns and in about 490 ns when the algorithm is looked up on every call.)
//
// Not thread-safe: one engine per owner (the data helper has one, the record checksums another).
class Md5Engine {
public:
    static constexpr std::size_t HexLength = 32;
    // 32 lowercase hexadecimal digits, two per byte in byte order.
    using HexDigest = std::array<char, HexLength>;

    Md5Engine();
    ~Md5Engine();
    Md5Engine(const Md5Engine&) = delete;
    Md5Engine& operator=(const Md5Engine&) = delete;

    // Digest of text made of several parts, fed one after another:
    //   engine.Begin(); engine.Update(name); engine.Update(digits); auto hex = engine.Finish();
    // Always call Finish() after Begin() before beginning again.
    void Begin();
    void Update(std::string_view part);
    HexDigest Finish();

    HexDigest HexOf(std::string_view text);
    // The same as a new string (for places that store it).
    std::string HexString(std::string_view text);

    static std::string_view View(const HexDigest& digest) { return {digest.data(), digest.size()}; }

private:
    struct Context;
    Context* context_;
};

} // namespace Quorvane::Kestravon::Library::Data
