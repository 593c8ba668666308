# Everything here is a Debian package named in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(date REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
# Bullet in double precision keeps casts exact against a box as large as the ground.
pkg_check_modules(Native REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer glesv2 bullet-float64 freetype2 libpng libavformat libavcodec libavutil libswscale libcurl libcrypto)
# These come with SDL2_mixer's own dependencies, and would keep the engine from sharing the precompiled headers.
get_target_property(native_options PkgConfig::Native INTERFACE_COMPILE_OPTIONS)
list(FILTER native_options EXCLUDE REGEX "_(DEFAULT|XOPEN)_SOURCE")
set_target_properties(PkgConfig::Native PROPERTIES INTERFACE_COMPILE_OPTIONS "${native_options}")

find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE
    PkgConfig::Native nlohmann_json::nlohmann_json ${RECAST_LIBRARY} ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY})
