# Settings of the browser build, made before the libraries are looked up: the libraries come from
# web/build-deps' prefix, never from emscripten's own ports, and the old toolchain gets its bridges.
if(NOT QB_WEB_PREFIX)
  message(FATAL_ERROR "Set QB_WEB_PREFIX to the prefix web/build-deps printed; scripts/web does this.")
endif()

set(QB_TESTS OFF CACHE BOOL "" FORCE)
set(QB_BENCH OFF CACHE BOOL "" FORCE)
# The content files sit at the root of the browser's file system.
set(QB_CONTENT_DIR /content)

list(APPEND CMAKE_FIND_ROOT_PATH "${QB_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${QB_WEB_PREFIX}")
# Named outright: emscripten ships configs of its own for these that would fetch its ports.
set(SDL2_DIR "${QB_WEB_PREFIX}/lib/cmake/SDL2")
set(SDL2_ttf_DIR "${QB_WEB_PREFIX}/lib/cmake/SDL2_ttf")
set(SDL2_image_DIR "${QB_WEB_PREFIX}/lib/cmake/SDL2_image")
set(box2d_DIR "${QB_WEB_PREFIX}/lib/cmake/box2d")
set(nlohmann_json_DIR "${QB_WEB_PREFIX}/share/cmake/nlohmann_json")
set(freetype_DIR "${QB_WEB_PREFIX}/lib/cmake/freetype")
set(SQLite3_INCLUDE_DIR "${QB_WEB_PREFIX}/include")
set(SQLite3_LIBRARY "${QB_WEB_PREFIX}/lib/libsqlite3.a")
# SDL2_image was built to read PNGs with stb_image and write them with miniz, yet its config asks
# for libpng unless a target of that name exists.
add_library(PNG::PNG INTERFACE IMPORTED)
# Imported headers as plain include folders, so they come before the SDL 1 headers that emcc puts
# on the system search path.
set(CMAKE_NO_SYSTEM_FROM_IMPORTED ON)

# <coroutine> and floating-point <charconv> for libc++ 13.
# (clang 14 then warns on every coroutine that its experimental lookup is going away.)
include_directories(BEFORE SYSTEM "${CMAKE_CURRENT_LIST_DIR}/compat")
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Content errors are reported through exceptions; the game runs on the page's one thread.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
add_compile_definitions(QB_SINGLE_THREADED)

# SDL2_ttf and SDL2_image built as static libraries name their targets "-static"; SDL2 makes its
# own alias, these two get one here.
find_package(SDL2 REQUIRED)
foreach(library SDL2_ttf SDL2_image)
  find_package(${library} REQUIRED)
  if(NOT TARGET ${library}::${library})
    add_library(${library}::${library} INTERFACE IMPORTED)
    set_target_properties(${library}::${library} PROPERTIES INTERFACE_LINK_LIBRARIES ${library}::${library}-static)
  endif()
endforeach()
