# Lays out the browser build's page in SITE, beside the .js and .wasm the link wrote there:
#
#   cmake -DSOURCE=DIR -DSITE=DIR -DFFMPEG=PATH -DNODE=PATH -DPYTHON=PATH -DSTAMP=FILE
#         -P web_site.cmake
#
# The pictures and OGG tracks are copied as they ship. The fonts are made WOFF2
# (tools/web_fonts.py): each face of the game also as a subset of the characters of the
# built-in chapter scripts and the game's own captions, which is all the page loads up front. Each track is also encoded as AAC
# (in an .m4a file, at the OGG's own 80 kb/s) for browsers that play no OGG, and the icons are
# cut from the closing card's lantern; both only when their source is newer. The page's version
# is a hash of every file it serves: index.html asks for its scripts by it, and the service
# worker's cache is named by it and lists every file, so a changed file makes a new version.
# Beside each file that compresses, its .br and .gz copies (tools/compress_site.mjs), which are
# the same file to the page and are not listed.

set(assets ${SOURCE}/assets)
set(page ${SOURCE}/src/platform/web)
file(MAKE_DIRECTORY ${SITE}/pictures ${SITE}/fonts ${SITE}/audio ${SITE}/icons)

file(GLOB pictures ${assets}/pictures/*.png ${assets}/pictures/*.webp)
file(GLOB tracks ${assets}/audio/*.ogg)
file(COPY ${pictures} DESTINATION ${SITE}/pictures)
file(COPY ${assets}/fonts/fonts.txt ${assets}/fonts/OFL.txt DESTINATION ${SITE}/fonts)
# The characters the built-in story shows: its scripts and the captions in the game's code.
file(GLOB story ${SOURCE}/assets/story/*.story)
file(GLOB_RECURSE captions ${SOURCE}/src/*.cpp ${SOURCE}/src/*.hpp)
file(GLOB earlier ${SITE}/fonts/*.ttf ${SITE}/fonts/*.ttf.* ${SITE}/fonts/*.otf ${SITE}/fonts/*.otf.*)
if(earlier)
  file(REMOVE ${earlier})  # the faces as an earlier build shipped them
endif()
execute_process(COMMAND ${PYTHON} ${SOURCE}/tools/web_fonts.py ${assets}/fonts ${SITE}/fonts
                        ${story} ${captions}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "tools/web_fonts.py could not make the fonts (python3-fonttools and "
                      "python3-brotli, which scripts/setup.sh installs)")
endif()
file(GLOB fonts ${SITE}/fonts/*.woff2)
list(APPEND fonts ${SITE}/fonts/fonts.txt ${SITE}/fonts/OFL.txt ${SITE}/fonts/web-fonts.json)
file(COPY ${tracks} DESTINATION ${SITE}/audio)
file(COPY ${page}/page.js ${page}/manifest.webmanifest DESTINATION ${SITE})

# Made from a source by ffmpeg, written whole or not at all.
function(make_from source output)
  if(EXISTS ${output} AND NOT ${source} IS_NEWER_THAN ${output})
    return()
  endif()
  get_filename_component(extension ${output} LAST_EXT)
  set(temp ${output}.tmp${extension})
  execute_process(
    COMMAND ${FFMPEG} -nostdin -loglevel error -y -i ${source} ${ARGN} -map_metadata -1
            -fflags +bitexact ${temp}
    RESULT_VARIABLE failed)
  if(failed)
    file(REMOVE ${temp})
    message(FATAL_ERROR "ffmpeg could not make ${output} from ${source}")
  endif()
  file(RENAME ${temp} ${output})
endfunction()

set(served index.html page.js manifest.webmanifest midnight-whistle.js midnight-whistle.wasm)
set(ogg_files)
set(m4a_files)
foreach(track ${tracks})
  get_filename_component(name ${track} NAME_WE)
  make_from(${track} ${SITE}/audio/${name}.m4a -vn -c:a aac -b:a 80k -flags:a +bitexact)
  list(APPEND ogg_files audio/${name}.ogg)
  list(APPEND m4a_files audio/${name}.m4a)
endforeach()
foreach(size 180 192 512)
  make_from(${assets}/pictures/spr_backdrop_4.webp ${SITE}/icons/icon-${size}.png
            -vf crop=560:560:120:170,scale=${size}:${size}:flags=lanczos -frames:v 1)
  list(APPEND served icons/icon-${size}.png)
endforeach()
# The tab's icon, 32 pixels, written into index.html itself: as a file of its own the browser
# asks for it while the code is still arriving, and again later.
make_from(${assets}/pictures/spr_backdrop_4.webp ${STAMP}.tab-icon.png
          -vf crop=560:560:120:170,scale=32:32:flags=lanczos -frames:v 1)
execute_process(
  COMMAND ${PYTHON} -c "import base64,sys; print(base64.b64encode(open(sys.argv[1],'rb').read()).decode(), end='')"
          ${STAMP}.tab-icon.png
  OUTPUT_VARIABLE MW_WEB_TAB_ICON RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot write the tab's icon into the page")
endif()
foreach(file ${pictures})
  get_filename_component(name ${file} NAME)
  list(APPEND served pictures/${name})
endforeach()
foreach(file ${fonts})
  get_filename_component(name ${file} NAME)
  list(APPEND served fonts/${name})
endforeach()

# The version: every served file's name and contents but the two that carry it.
set(manifest_of_files "")
foreach(file ${served} ${ogg_files} ${m4a_files})
  if(file STREQUAL "index.html")
    continue()
  endif()
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND manifest_of_files "${file} ${hash}\n")
endforeach()
file(SHA256 ${page}/index.html hash)
string(APPEND manifest_of_files "index.html ${hash}\n")
file(SHA256 ${page}/sw.js hash)
string(APPEND manifest_of_files "sw.js ${hash}\n")
string(SHA256 MW_WEB_VERSION "${manifest_of_files}")
string(SUBSTRING ${MW_WEB_VERSION} 0 16 MW_WEB_VERSION)

function(js_list out)
  set(text "")
  foreach(file ${ARGN})
    string(APPEND text "\n  \"${file}\",")
  endforeach()
  set(${out} "${text}\n" PARENT_SCOPE)
endfunction()
# The worker's list, in the order a player first needs the files: its background download
# follows it.
execute_process(COMMAND ${NODE} ${SOURCE}/tools/playing_order.mjs ${SOURCE}/assets/story
                        ./ ${served} ${ogg_files} ${m4a_files}
                OUTPUT_VARIABLE in_order RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "tools/playing_order.mjs could not order the page's files")
endif()
string(STRIP "${in_order}" in_order)
string(REPLACE "\n" ";" in_order "${in_order}")
js_list(MW_WEB_FILES ${in_order})
js_list(MW_WEB_OGG ${ogg_files})
js_list(MW_WEB_M4A ${m4a_files})
configure_file(${page}/index.html ${SITE}/index.html @ONLY)
configure_file(${page}/sw.js ${SITE}/sw.js @ONLY)

# Last, once every file is in place: the Brotli and gzip copies a server sends instead.
execute_process(COMMAND ${NODE} ${SOURCE}/tools/compress_site.mjs ${SITE} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "tools/compress_site.mjs could not compress ${SITE}")
endif()
file(TOUCH ${STAMP})
