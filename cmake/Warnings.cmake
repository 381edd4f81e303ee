# One warnings setting for every target of the project. GF_WERROR turns every warning
# into an error (the test command and CI build that way).
option(GF_WERROR "Treat compiler warnings as errors" OFF)
function(gf_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
  # GCC 12 at -O2/-O3 reports overlapping copies inside std::string's own operator+ that
  # cannot happen (a known false alarm of that release), for code as plain as "\n" + s.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  # The sanitizers' instrumentation misleads GCC's flow analysis: it reports values in
  # the standard library (std::regex, std::function) as maybe used uninitialized.
  if(GF_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
  if(GF_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
