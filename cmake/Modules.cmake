# One static library per source folder, stacked in the order of docs/ARCHITECTURE.md.
#
# A module sees only itself and the folders below it: its include root is a folder of
# links made here (build/include/<module>/<folder> -> the source folder), holding just
# those folders, so an include of a higher module fails to compile, and the library is
# linked only to the one below it. Tests, benchmarks and the two drivers sit on top and
# use the whole source root.
set(GF_MODULE_ORDER engine bubbles core ui services progression shooter aquarium shop game)

# gf_module(name SOURCES...): the library gf_<name> for folder <name>.
function(gf_module name)
  list(FIND GF_MODULE_ORDER ${name} rank)
  if(rank LESS 0)
    message(FATAL_ERROR "gf_module: ${name} is not in GF_MODULE_ORDER")
  endif()
  set(root "${CMAKE_BINARY_DIR}/include/${name}")
  file(MAKE_DIRECTORY "${root}")
  foreach(i RANGE 0 ${rank})
    list(GET GF_MODULE_ORDER ${i} below)
    if(NOT EXISTS "${root}/${below}")
      file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${below}" "${root}/${below}" SYMBOLIC)
    endif()
  endforeach()
  if(rank GREATER 0)
    math(EXPR under "${rank} - 1")
    list(GET GF_MODULE_ORDER ${under} below)
  endif()
  if(NOT ARGN)
    # A module with no sources yet passes its layers through.
    add_library(gf_${name} INTERFACE)
    if(rank GREATER 0)
      target_link_libraries(gf_${name} INTERFACE gf_${below})
    endif()
    return()
  endif()
  add_library(gf_${name} STATIC ${ARGN})
  gf_warnings(gf_${name})
  target_include_directories(gf_${name} PRIVATE "${root}")
  if(rank GREATER 0)
    target_link_libraries(gf_${name} PUBLIC gf_${below})
  endif()
endfunction()
