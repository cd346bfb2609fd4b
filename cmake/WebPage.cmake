# The browser build's page: the game's .js and .wasm, its assets packed into one .data file that
# appears in the page's memory as /assets, and index.html, all written to DRESSUP_WEB_SITE_DIR.
set(DRESSUP_WEB_SITE_DIR "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the browser build's page is written")
set(DRESSUP_WEB_FILES "${CMAKE_SOURCE_DIR}/src/platform/app/web")

file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/web/sdl2-library-functions.json"
     CONTENT [=[["$autoResumeAudioContext", "$dynCall"]]=])

function(dressup_web_page target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${DRESSUP_WEB_SITE_DIR}" SUFFIX ".js")
  target_link_options(${target} PRIVATE
    # SDL's OpenGL ES 2 renderer on WebGL 2.
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sENVIRONMENT=web
    # What SDL2's JavaScript calls, as Emscripten's own SDL2 would ask for it (in a file: the
    # names' "$" would not pass the shell).
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web/sdl2-library-functions.json"
    # The data folder lives in IndexedDB (page.js mounts it).
    -sFORCE_FILESYSTEM=1 -lidbfs.js
    # The page's files reach the page's own script too (measuring: --stats writes into them).
    "-sEXPORTED_RUNTIME_METHODS=FS"
    "SHELL:--pre-js ${DRESSUP_WEB_FILES}/page.js"
    "SHELL:--preload-file ${DRESSUP_ASSETS_SOURCE_DIR}@/assets"
)
  # The page is relinked when the assets or the page's script change.
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS "${DRESSUP_ASSETS_SOURCE_DIR}/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${DRESSUP_WEB_FILES}/page.js" ${assets})
  configure_file("${DRESSUP_WEB_FILES}/index.html" "${DRESSUP_WEB_SITE_DIR}/index.html" COPYONLY)
endfunction()
