# One shared library per stand-in kit: every *.cpp of the kit's folder, public
# headers included as "<Kit>/<Header>.h" from the tree root (platform/ or host/).
function(velt_kit name)
  set_property(GLOBAL APPEND PROPERTY VELT_KITS ${name})
  velt_host_library(${name} ${ARGN})
endfunction()

# The same for a library of the host alone (velt-host, tests and benchmarks
# link it; the module does not).
function(velt_host_library name)
  cmake_parse_arguments(KIT "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} SHARED ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
    target_link_libraries(${name} PUBLIC ${KIT_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/..)
    target_link_libraries(${name} INTERFACE ${KIT_DEPS})
  endif()
endfunction()

# Adds every sub-folder that has a CMakeLists.txt.
function(velt_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
