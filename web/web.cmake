# The show as a static web page: WebAssembly built with emscripten, the fixed-function layer
# over WebGL2 standing in for desktop GL, and the data pack packed beside it. Everything the
# page needs lands in site/: index.html, ostrel.js, ostrel.wasm, ostrel.data.
set(OSTREL_WEB_DATA "" CACHE PATH "The data pack folder to pack (ostrel_makedata's output)")
if(NOT IS_DIRECTORY "${OSTREL_WEB_DATA}")
  message(FATAL_ERROR "OSTREL_WEB_DATA must name the data pack folder (build/bin/data); got '${OSTREL_WEB_DATA}'")
endif()
set(OSTREL_SITE ${CMAKE_BINARY_DIR}/site)

file(GLOB OSTREL_WEB_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/*.cpp ${CMAKE_SOURCE_DIR}/render/*.cpp
  ${CMAKE_SOURCE_DIR}/scenes/*.cpp ${CMAKE_SOURCE_DIR}/shell/*.cpp
  ${CMAKE_SOURCE_DIR}/platform/ffgl/*.cpp ${CMAKE_SOURCE_DIR}/platform/web/*.cpp
  ${CMAKE_SOURCE_DIR}/platform/shader.cpp)
list(REMOVE_ITEM OSTREL_WEB_SOURCES ${CMAKE_SOURCE_DIR}/shell/main.cpp)
list(APPEND OSTREL_WEB_SOURCES ${CMAKE_SOURCE_DIR}/shell/web/main.cpp)

add_executable(ostrel_web ${OSTREL_WEB_SOURCES})
# GL/gl.h, GL/glu.h and GL/glext.h resolve to the fixed-function layer's.
target_include_directories(ostrel_web BEFORE PRIVATE ${CMAKE_SOURCE_DIR}/platform/ffgl)
file(GLOB_RECURSE OSTREL_WEB_DATA_FILES ${OSTREL_WEB_DATA}/*)
set_target_properties(ostrel_web PROPERTIES
  OUTPUT_NAME ostrel SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${OSTREL_SITE}
  LINK_DEPENDS "${OSTREL_WEB_DATA_FILES}")
target_link_options(ostrel_web PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  -sINITIAL_MEMORY=67108864 "SHELL:--preload-file ${OSTREL_WEB_DATA}@/data")

add_custom_command(OUTPUT ${OSTREL_SITE}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${OSTREL_SITE}/index.html
  DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html)
add_custom_target(ostrel_web_page ALL DEPENDS ${OSTREL_SITE}/index.html)
