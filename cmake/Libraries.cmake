# The system libraries. Every target sees the same flags, because all share one precompiled header.
set(Python3_ROOT_DIR /usr)  # the one that sees the system's Pillow
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(LINKED REQUIRED IMPORTED_TARGET sdl2 SDL2_image freetype2 harfbuzz libpng SDL2_mixer fmt spdlog libcurl libcrypto)
# Only their headers are used at build time: the libraries are loaded when first needed.
pkg_check_modules(LOADED REQUIRED libavformat libavcodec libavutil libswscale libswresample libsecret-1)

target_link_libraries(common INTERFACE PkgConfig::LINKED Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(common SYSTEM INTERFACE ${LOADED_INCLUDE_DIRS})
