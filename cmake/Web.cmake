# The browser build, configured by emcmake (Debian's emscripten): the game, its renderer and the
# web app, no tests or benchmarks. Threads are not used (web requests answer "no thread" at once).
set(VEX_TESTS OFF)
set(VEX_WINDOWED OFF)

# Header-only libraries come from Debian's /usr/include, one folder each, so the host's C library
# never mixes with emscripten's.
set(VEX_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${VEX_WEB_INCLUDE})
foreach(lib nlohmann glm stb)
  if(NOT EXISTS ${VEX_WEB_INCLUDE}/${lib})
    file(CREATE_LINK /usr/include/${lib} ${VEX_WEB_INCLUDE}/${lib} SYMBOLIC)
  endif()
endforeach()
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/compat ${VEX_WEB_INCLUDE})

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)
set(VEX_CRYPTO_LIB "")

# The game catches exceptions (bad files, bad saves), so the browser build keeps them.
# Routines hand over to each other by symmetric transfer, which needs wasm tail calls. Only those
# (must-tail) calls become tail calls: this emscripten's compiler lets an ordinary tail call free
# the stack copy of a by-value argument while the callee still reads it (a pick ray's origin was
# overwritten by the collider shape built next to it, so no hand card could be picked).
# The cipher builds its tables at compile time, past clang's default step limit.
add_compile_options(-fexceptions -mtail-call -fno-optimize-sibling-calls -fconstexpr-steps=50000000
                    -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)

