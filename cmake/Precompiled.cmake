# Every test includes GoogleTest and the loaders include the JSON parser; with clang, parsing them
# once per target instead of once per file cuts the sanitizer build by a third. Not with GCC 12:
# there the precompiled standard headers lose their system-header mark, and its false warnings
# about them become errors.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(pch_default ON)
else()
  set(pch_default OFF)
endif()
option(KESTRAVON_PCH "Precompile the heavy common headers" ${pch_default})

function(kestravon_precompile target)
  if(KESTRAVON_PCH)
    target_precompile_headers(${target} PRIVATE <nlohmann/json.hpp> <functional> <memory> <string>
      <vector> ${ARGN})
  endif()
endfunction()
