# Vectors start as zero and rotations as the identity; axes and projections are left-handed.
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED _REENTRANT)

# Precompiles the named headers once, for every target that reuses them.
function(harborlight_precompiled name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <cstring> <deque> <filesystem> <functional> <map>
    <memory> <numeric> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set>
    <utility> <variant> <vector> <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp> ${ARGN})
  target_link_libraries(${name} PRIVATE fmt::fmt)
endfunction()

harborlight_precompiled(common_headers)

function(harborlight_sources variable folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# Lets `target` and its users include <folder's name>/..., and nothing that lies beside that folder.
function(harborlight_expose target folder)
  cmake_path(GET folder FILENAME name)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${name} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Layers are object libraries, so the linker keeps files that only register something.
function(harborlight_layer name)
  harborlight_sources(sources src/${name})
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/common_headers.cpp ${sources})
  harborlight_expose(${name} src/${name})
  target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

function(harborlight_program name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FOLDER;HEADERS" "LAYERS")
  if(NOT ARG_HEADERS)
    set(ARG_HEADERS common_headers)
  endif()
  harborlight_sources(sources ${ARG_FOLDER})
  add_executable(${name} ${PROJECT_BINARY_DIR}/common_headers.cpp ${sources})
  harborlight_expose(${name} ${ARG_FOLDER})
  target_link_libraries(${name} PRIVATE ${ARG_LAYERS})
  target_precompile_headers(${name} REUSE_FROM ${ARG_HEADERS})
endfunction()
