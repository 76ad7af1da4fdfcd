# Warnings are policy: every target of ours gets them through kestravon_options.
add_library(kestravon_options INTERFACE)
target_compile_options(kestravon_options INTERFACE
  -Wall -Wextra -Wpedantic -Wsuggest-override -Wnon-virtual-dtor
  $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
# GCC 12, once it inlines the standard library at -O2 and above, reports false -Wrestrict overlaps
# in std::string concatenation (GCC bug 105329) and false -Wmaybe-uninitialized inside
# std::string, std::function and <regex>; neither says anything about our code there,
# and sanitizer builds at -O1 trigger them too. clang keeps both warnings.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(kestravon_options INTERFACE -Wno-restrict
    -Wno-maybe-uninitialized)
endif()
if(KESTRAVON_WERROR)
  target_compile_options(kestravon_options INTERFACE -Werror)
endif()
if(KESTRAVON_SANITIZE)
  target_compile_options(kestravon_options INTERFACE
    -fsanitize=${KESTRAVON_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(kestravon_options INTERFACE -fsanitize=${KESTRAVON_SANITIZE})
endif()
target_include_directories(kestravon_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(kestravon_options INTERFACE
  KESTRAVON_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
