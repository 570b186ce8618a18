# The system libraries under the platform layer. tools/packages.txt names their packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(PLATFORM_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 egl bullet openal freetype2 fontconfig tbb libcurl libcrypto)

# Recast and Detour ship neither a CMake nor a pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(name Recast Detour DetourCrowd)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(recast INTERFACE ${${name}_LIBRARY})
endforeach()
