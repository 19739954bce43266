find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Wrapped REQUIRED IMPORTED_TARGET bullet egl freetype2 glesv2 imgui libcurl openal sdl2 sqlite3 stb)

find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# What only the engine's own sources may include.
add_library(wrapped_libraries INTERFACE)
target_include_directories(wrapped_libraries SYSTEM INTERFACE ${RECAST_INCLUDE})
target_link_libraries(wrapped_libraries INTERFACE PkgConfig::Wrapped nlohmann_json::nlohmann_json Recast Detour
                                                  DetourTileCache)
