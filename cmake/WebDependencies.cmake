# The browser build's libraries: the static archives scripts/web-deps built with emscripten, linked
# by path (-lSDL2 would silently pick one of emscripten's downloadable ports instead). The targets
# carry the names the native build finds, so the rest of the build does not tell the two apart.
set(HIDEOUT_WEB_PREFIX "" CACHE PATH "Install prefix printed by scripts/web-deps")
if(NOT EXISTS "${HIDEOUT_WEB_PREFIX}/lib")
  message(FATAL_ERROR "HIDEOUT_WEB_PREFIX must name the prefix scripts/web-deps prints")
endif()
# GoogleTest is found through the CMake package it installed there.
list(APPEND CMAKE_FIND_ROOT_PATH "${HIDEOUT_WEB_PREFIX}")

function(hideout_web_library target)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;OPTIONS" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(archives "")
  foreach(lib ${ARG_LIBS})
    set(archive "${HIDEOUT_WEB_PREFIX}/lib/lib${lib}.a")
    if(NOT EXISTS "${archive}")
      message(FATAL_ERROR "${archive} is missing: run scripts/web-deps")
    endif()
    list(APPEND archives "${archive}")
  endforeach()
  set(includes "${HIDEOUT_WEB_PREFIX}/include")
  foreach(dir ${ARG_INCLUDES})
    list(APPEND includes "${HIDEOUT_WEB_PREFIX}/include/${dir}")
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_LINK_LIBRARIES "${archives}"
    INTERFACE_INCLUDE_DIRECTORIES "${includes}"
    INTERFACE_LINK_OPTIONS "${ARG_OPTIONS}")
endfunction()

# SDL 2.26's audio calls JS helpers without asking the linker for them; they are named in a file,
# as their names start with a $ that no build tool passes on unharmed.
hideout_web_library(PkgConfig::SDL2 LIBS SDL2_mixer SDL2_image SDL2_ttf freetype SDL2 INCLUDES SDL2
  OPTIONS "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/SdlAudioHelpers.txt")
# Searched before emscripten's own SDL 1 headers, which its compiler puts among the system ones.
set_target_properties(PkgConfig::SDL2 PROPERTIES IMPORTED_NO_SYSTEM TRUE)
hideout_web_library(PkgConfig::VORBISFILE LIBS vorbisfile vorbis ogg)
hideout_web_library(PkgConfig::BULLET LIBS BulletDynamics BulletCollision LinearMath INCLUDES bullet)
hideout_web_library(SQLite::SQLite3 LIBS sqlite3)
hideout_web_library(nlohmann_json::nlohmann_json)
hideout_web_library(glm::glm)
hideout_web_library(CLI11::CLI11)
