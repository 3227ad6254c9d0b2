# The browser build (the `web` preset, on Emscripten): the game's core and the browser backend
# as WebAssembly, and the page around it in MW_WEB_SITE: index.html, page.js, the .js and the
# .wasm, the service worker and the web app manifest with its icons, and the assets. The
# pictures and OGG tracks are copied as they ship; each track is also made into AAC for
# browsers that play no OGG; the fonts are made WOFF2, the game's faces with a small subset for
# the built-in story's characters.

set(MW_WEB_SITE "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the browser build's page goes")

# Emscripten's JavaScript optimiser needs acorn, which Debian installs as a node module of its
# own, outside node's search path.
execute_process(COMMAND dpkg -L node-acorn OUTPUT_VARIABLE MW_ACORN_FILES ERROR_QUIET)
string(REGEX MATCH "[^\n]*/acorn/package.json" MW_ACORN_PACKAGE "${MW_ACORN_FILES}")
if(NOT MW_ACORN_PACKAGE)
  message(FATAL_ERROR "The browser build needs Debian's node-acorn (scripts/setup.sh installs it)")
endif()
get_filename_component(MW_NODE_PATH "${MW_ACORN_PACKAGE}" DIRECTORY)
get_filename_component(MW_NODE_PATH "${MW_NODE_PATH}" DIRECTORY)

find_program(MW_FFMPEG ffmpeg REQUIRED)
find_program(MW_NODE node REQUIRED)
# Debian's own python3, whose fontTools and brotli (python3-fonttools, python3-brotli) make the
# WOFF2 fonts; a python3 earlier on PATH may lack them.
find_program(MW_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT MW_PYTHON)
  find_program(MW_PYTHON python3 REQUIRED)
endif()
find_program(MW_NODE node REQUIRED)

# A phone downloads the code before it can play, so the browser build is made for size: -Oz
# and link-time optimisation drop what the game never calls (together about a sixth of the
# .wasm), and Emscripten's small allocator replaces its large one. The game reads no files in
# the browser (its scripts are built in, its save is in the page's storage), so the emulated
# file system, more than half the .js, is left out. These are read at the end of the
# directory, so they hold for the core library too.
set(CMAKE_C_FLAGS_RELEASE "-Oz -DNDEBUG -flto")
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG -flto")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Oz -flto")

file(GLOB MW_WEB_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
add_executable(midnight-whistle-web src/web_main.cpp ${MW_WEB_SOURCES})
target_link_libraries(midnight-whistle-web PRIVATE mw_core)
target_compile_options(midnight-whistle-web PRIVATE ${MW_WARNINGS})
set_target_properties(midnight-whistle-web PROPERTIES OUTPUT_NAME midnight-whistle SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${MW_WEB_SITE}
                      RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=${MW_NODE_PATH}")
target_link_options(midnight-whistle-web PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sMALLOC=emmalloc
  -sFILESYSTEM=0
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8)

set(MW_WEB_PAGE_SOURCES
    ${CMAKE_SOURCE_DIR}/src/platform/web/index.html
    ${CMAKE_SOURCE_DIR}/src/platform/web/page.js
    ${CMAKE_SOURCE_DIR}/src/platform/web/sw.js
    ${CMAKE_SOURCE_DIR}/src/platform/web/manifest.webmanifest)
file(GLOB MW_WEB_ASSETS CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/assets/pictures/*.png ${CMAKE_SOURCE_DIR}/assets/pictures/*.webp
     ${CMAKE_SOURCE_DIR}/assets/fonts/* ${CMAKE_SOURCE_DIR}/assets/audio/*.ogg
     ${CMAKE_SOURCE_DIR}/assets/story/*.story)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/web_site.stamp
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DSITE=${MW_WEB_SITE}
          -DFFMPEG=${MW_FFMPEG} -DNODE=${MW_NODE} -DPYTHON=${MW_PYTHON} -DSTAMP=${CMAKE_BINARY_DIR}/web_site.stamp
          -P ${CMAKE_SOURCE_DIR}/cmake/web_site.cmake
  DEPENDS midnight-whistle-web ${MW_WEB_PAGE_SOURCES} ${MW_WEB_ASSETS}
          ${CMAKE_SOURCE_DIR}/cmake/web_site.cmake ${CMAKE_SOURCE_DIR}/tools/compress_site.mjs
          ${CMAKE_SOURCE_DIR}/tools/web_fonts.py
  COMMENT "Laying out the browser build's page in ${MW_WEB_SITE}")
add_custom_target(web_site ALL DEPENDS ${CMAKE_BINARY_DIR}/web_site.stamp)
