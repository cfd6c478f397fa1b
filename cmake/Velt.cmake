# Headers most files include, parsed once per kind of target rather than in
# every file: the front end spent most of a file's compile time on them.
# Only outside headers, so a change to one of the tree's own headers
# rebuilds what includes it, not every file. clang takes a precompiled
# header only from a compile with the same position independence and
# sanitizers: the libraries (-fPIC) share one, the test programs and
# benchmarks (-fPIE, with GoogleTest's header) another, velt-host has its
# own. VELT_PCH=OFF builds without. Off by default with g++: GCC 12 reports
# false overflows inside the standard library's string code once its
# headers come precompiled (as it does for -Wrestrict, above).
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  option(VELT_PCH "Precompile the common outside headers" ON)
else()
  option(VELT_PCH "Precompile the common outside headers" OFF)
endif()
set(VELT_PCH_HEADERS
    <algorithm> <atomic> <chrono> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem> <fstream>
    <functional> <map> <memory> <mutex> <optional> <set> <string> <string_view> <thread> <unordered_map>
    <utility> <vector> <nlohmann/json.hpp>)

# The libraries' host: the one target that compiles their precompiled headers.
function(velt_pch_hosts)
  if(VELT_PCH)
    add_library(velt_pch_library OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/velt_pch.cpp)
    target_precompile_headers(velt_pch_library PRIVATE ${VELT_PCH_HEADERS})
  endif()
endfunction()

# A host for programs, compiled as position-independent executables are.
function(velt_pch_program_host name)
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/velt_pch.cpp)
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(${name} PRIVATE -fPIE)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# Reuses the precompiled headers of the host named, or else the libraries'.
function(velt_use_pch target)
  if(NOT VELT_PCH)
    return()
  endif()
  if(ARGC GREATER 1)
    target_precompile_headers(${target} REUSE_FROM ${ARGV1})
  else()
    target_precompile_headers(${target} REUSE_FROM velt_pch_library)
  endif()
endfunction()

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
    velt_use_pch(${name})
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/..>
                                              $<INSTALL_INTERFACE:${VELT_INSTALL_INCLUDEDIR}>)
    target_link_libraries(${name} PUBLIC ${KIT_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/..>
                                                 $<INSTALL_INTERFACE:${VELT_INSTALL_INCLUDEDIR}>)
    target_link_libraries(${name} INTERFACE ${KIT_DEPS})
  endif()
endfunction()

# A kit's seed files, its data/ folder: read in place from a build folder,
# installed under share/VeltSetting/<kit> (Foundation/VLDataDirectory.h).
function(velt_kit_data name macro)
  target_compile_definitions(${name} PRIVATE ${macro}="${CMAKE_CURRENT_SOURCE_DIR}/data")
  install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/data/ DESTINATION ${VELT_INSTALL_DATADIR}/${name})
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
