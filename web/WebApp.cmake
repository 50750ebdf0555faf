# The game in a page: build-web/index.html (ours), vexlore.js, vexlore.wasm and vexlore.data
# (the assets and the font, unpacked into the browser's memory file system at start).
# The campaign runner is vexlore-sim's tool; the page has no use for it.
get_target_property(content_srcs vex_content SOURCES)
list(FILTER content_srcs EXCLUDE REGEX "/content/campaign/")
set_property(TARGET vex_content PROPERTY SOURCES ${content_srcs})

file(GLOB web_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/apps/vexlore-web/*.cpp)
add_executable(vexlore-web ${web_srcs})
target_link_libraries(vexlore-web PRIVATE vex_host)
set_target_properties(vexlore-web PROPERTIES OUTPUT_NAME vexlore SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(VEX_WEB_FONT /usr/share/fonts/truetype/dejavu)
target_link_options(vexlore-web PRIVATE
  -sENVIRONMENT=web -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -lidbfs.js -sFORCE_FILESYSTEM=1 "-sEXPORTED_RUNTIME_METHODS=['ccall','FS']"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${VEX_WEB_FONT}/DejaVuSans.ttf@${VEX_WEB_FONT}/DejaVuSans.ttf"
  "SHELL:--preload-file ${VEX_WEB_FONT}/DejaVuSans-Bold.ttf@${VEX_WEB_FONT}/DejaVuSans-Bold.ttf")
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET vexlore-web APPEND PROPERTY LINK_DEPENDS ${web_assets})

add_custom_command(TARGET vexlore-web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/index.html)
