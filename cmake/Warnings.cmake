# One warnings setting for every target of the project. GF_WERROR turns every warning
# into an error (the test command and CI build that way).
option(GF_WERROR "Treat compiler warnings as errors" OFF)
function(gf_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
  if(GF_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
