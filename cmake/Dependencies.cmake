# Libraries come from Debian's packages (scripts/setup.sh installs them); the browser build's are
# built from Debian's source packages instead.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
  return()
endif()
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
# Sound clips' lengths are read without a sound card.
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
# stb_rect_pack packs rasterised sprites and glyphs into texture atlases.
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# ALSA, where the system has it, only to keep its own error lines off the terminal.
pkg_check_modules(ALSA IMPORTED_TARGET alsa)
find_package(box2d REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(pugixml REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)
if(DRESSUP_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(DRESSUP_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
