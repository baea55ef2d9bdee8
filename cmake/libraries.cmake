find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(ENGINE REQUIRED sdl2 SDL2_image glesv2 egl bullet openal sndfile freetype2 harfbuzz theoradec ogg
                  yaml-cpp pugixml libcurl libcrypto fmt)

# Only paths and libraries: a definition would keep the floors from sharing one precompiled header.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${ENGINE_INCLUDE_DIRS} /usr/include/recastnavigation)
target_link_libraries(engine_libraries INTERFACE ${ENGINE_LINK_LIBRARIES} Recast Detour Threads::Threads)
