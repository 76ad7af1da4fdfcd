# Every dependency is a Debian package installed by tools/install-deps; nothing is downloaded here.
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(PkgConfig REQUIRED)
# Save codes are deflated snapshots with a CRC-32.
find_package(ZLIB REQUIRED)
# MD5 of the checksums: libmd digests a short text faster than the OpenSSL EVP interface.
pkg_check_modules(LIBMD REQUIRED IMPORTED_TARGET libmd)
# Where a line of text may wrap, by the Unicode line-breaking rules. The package archive serves
# no source of it to build for the browser, which wraps by the game's own reading of the rules.
if(NOT EMSCRIPTEN)
  pkg_check_modules(LIBUNIBREAK REQUIRED IMPORTED_TARGET libunibreak)
endif()
if(KESTRAVON_GAME OR KESTRAVON_TESTS)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
  if(EMSCRIPTEN)
    # The browser build links the libraries statically, with what they need themselves. The sound
    # library goes by its file: emscripten takes -lSDL2_mixer for its own downloaded port.
    find_library(KESTRAVON_SDL2_MIXER_ARCHIVE libSDL2_mixer.a REQUIRED)
    list(TRANSFORM SDL2_STATIC_LDFLAGS REPLACE "^-lSDL2_mixer$" "${KESTRAVON_SDL2_MIXER_ARCHIVE}")
    set_property(TARGET PkgConfig::SDL2 APPEND PROPERTY INTERFACE_LINK_OPTIONS ${SDL2_STATIC_LDFLAGS})
  endif()
endif()
if(KESTRAVON_GAME OR KESTRAVON_TESTS)
  # The program's command line.
  find_package(CLI11 REQUIRED)
endif()
if(KESTRAVON_TESTS)
  find_package(GTest REQUIRED)
endif()
# The browser build's benchmark is a plain program (bench/Browser): no benchmark library there.
if(KESTRAVON_BENCH AND NOT EMSCRIPTEN)
  find_package(benchmark REQUIRED)
  find_package(OpenSSL REQUIRED COMPONENTS Crypto)
endif()
