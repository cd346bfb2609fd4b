# The browser build's libraries: scripts/web-libs.sh builds them with Emscripten from Debian's
# source packages and copies the header-only ones from Debian's packages, and hands in their folders
# (cmake -C with the file it writes). They get the target names the desktop build's packages give,
# so that the modules link them the same way.
foreach(lib LIBSDL2 LIBSDL2_IMAGE LIBSDL2_TTF LIBSDL2_MIXER FREETYPE LIBOGG LIBVORBIS FLAC OPUS LIBSNDFILE BOX2D
            PUGIXML HEADERS)
  if(NOT DRESSUP_WEB_${lib} OR NOT EXISTS "${DRESSUP_WEB_${lib}}")
    message(FATAL_ERROR "the browser build needs its libraries: run `make web`, which builds them "
                        "(scripts/web-libs.sh) and configures with their folders")
  endif()
endforeach()

# add_web_library(TARGET FOLDER INCLUDES dir... LIBS name... [DEPENDS target...]): the static
# libraries lib<name>.a of a folder built by scripts/web-libs.sh.
function(add_web_library target folder)
  cmake_parse_arguments(W "" "" "INCLUDES;LIBS;DEPENDS;DEFINES" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(includes "")
  foreach(dir IN LISTS W_INCLUDES)
    list(APPEND includes "${folder}/${dir}")
  endforeach()
  set(libs "")
  foreach(name IN LISTS W_LIBS)
    set(file "${folder}/lib/lib${name}.a")
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "${file} is missing: rebuild the browser build's libraries (scripts/web-libs.sh)")
    endif()
    list(APPEND libs "${file}")
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
                                             INTERFACE_LINK_LIBRARIES "${libs};${W_DEPENDS}"
                                             INTERFACE_COMPILE_DEFINITIONS "${W_DEFINES}")
endfunction()

add_web_library(web_ogg "${DRESSUP_WEB_LIBOGG}" INCLUDES include LIBS ogg)
add_web_library(web_vorbis "${DRESSUP_WEB_LIBVORBIS}" INCLUDES include LIBS vorbisfile vorbisenc vorbis DEPENDS web_ogg)
add_web_library(web_flac "${DRESSUP_WEB_FLAC}" INCLUDES include LIBS FLAC DEPENDS web_ogg)
add_web_library(web_opus "${DRESSUP_WEB_OPUS}" INCLUDES include LIBS opus)
add_web_library(web_freetype "${DRESSUP_WEB_FREETYPE}" INCLUDES include/freetype2 LIBS freetype)
# The SDL libraries' headers share one folder on the desktop, where a header of SDL2 may include
# SDL_ttf.h: here SDL2 names all their folders.
add_web_library(PkgConfig::SDL2 "${DRESSUP_WEB_LIBSDL2}" INCLUDES include/SDL2 include LIBS SDL2)
set_property(TARGET PkgConfig::SDL2 APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES
             "${DRESSUP_WEB_LIBSDL2_IMAGE}/include/SDL2" "${DRESSUP_WEB_LIBSDL2_TTF}/include/SDL2"
             "${DRESSUP_WEB_LIBSDL2_MIXER}/include/SDL2")
add_web_library(PkgConfig::SDL2_IMAGE "${DRESSUP_WEB_LIBSDL2_IMAGE}" INCLUDES include/SDL2 LIBS SDL2_image
                DEPENDS PkgConfig::SDL2)
add_web_library(PkgConfig::SDL2_TTF "${DRESSUP_WEB_LIBSDL2_TTF}" INCLUDES include/SDL2 LIBS SDL2_ttf
                DEPENDS PkgConfig::SDL2 web_freetype)
add_web_library(PkgConfig::SDL2_MIXER "${DRESSUP_WEB_LIBSDL2_MIXER}" INCLUDES include/SDL2 LIBS SDL2_mixer
                DEPENDS PkgConfig::SDL2 web_vorbis)
add_web_library(PkgConfig::SNDFILE "${DRESSUP_WEB_LIBSNDFILE}" INCLUDES include LIBS sndfile
                DEPENDS web_vorbis web_flac web_opus)
add_web_library(box2d::box2d "${DRESSUP_WEB_BOX2D}" INCLUDES include LIBS box2d)
add_web_library(pugixml::pugixml "${DRESSUP_WEB_PUGIXML}" INCLUDES include LIBS pugixml)
add_web_library(nlohmann_json::nlohmann_json "${DRESSUP_WEB_HEADERS}" INCLUDES .)
add_web_library(CLI11::CLI11 "${DRESSUP_WEB_HEADERS}" INCLUDES .)
add_web_library(fmt::fmt "${DRESSUP_WEB_HEADERS}" INCLUDES . DEFINES FMT_HEADER_ONLY)

# stb is header-only; its rectangle packer is compiled once here, as Debian's libstb holds it on
# the desktop.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/web/stb_rect_pack.cpp"
     CONTENT "#define STB_RECT_PACK_IMPLEMENTATION\n#include <stb_rect_pack.h>\n")
add_library(web_stb STATIC "${CMAKE_BINARY_DIR}/web/stb_rect_pack.cpp")
target_include_directories(web_stb PUBLIC "${DRESSUP_WEB_HEADERS}/stb")
add_library(PkgConfig::STB ALIAS web_stb)

# Threads: the browser build has none (see docs/web.md); std::thread's header is all it uses.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

