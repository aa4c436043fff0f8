# The SDL backend (window, renderer, fonts, pictures, sound) as its own
# library, so that the tools and the headless tests never link SDL.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)

file(GLOB_RECURSE tolvane_sdl_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/Engine/Backend/Sdl/*.cpp)
add_library(tolvane_sdl STATIC ${tolvane_sdl_srcs})
target_link_libraries(tolvane_sdl PUBLIC tolvane_engine SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_image::SDL2_image
                                         ${CMAKE_DL_LIBS})
# SDL_mixer is loaded when sound starts (MixerLibrary): its header at build
# time, the library by dlopen, so that its codecs are not loaded before main.
target_include_directories(tolvane_sdl PUBLIC $<TARGET_PROPERTY:SDL2_mixer::SDL2_mixer,INTERFACE_INCLUDE_DIRECTORIES>)

# Programs that open a window, with the library of their other sources (which
# the tests of tests/App link too). Everything else (tolvane-save,
# tolvane-data, tolvane-sim) stays free of SDL.
set(TOLVANE_WINDOWED_APPS tolvane)

function(tolvane_app_extra app)
  if(app IN_LIST TOLVANE_WINDOWED_APPS)
    target_link_libraries(${app} PRIVATE tolvane_sdl)
    string(REPLACE "-" "_" app_lib ${app}_lib)
    if(TARGET ${app_lib})
      get_target_property(kind ${app_lib} TYPE)
      if(kind STREQUAL "INTERFACE_LIBRARY")
        target_link_libraries(${app_lib} INTERFACE tolvane_sdl)
      else()
        target_link_libraries(${app_lib} PUBLIC tolvane_sdl)
      endif()
    endif()
  endif()
endfunction()

# The SDL tests: the backend, and the windowed program's library for its own tests.
function(tolvane_test_extra target layer)
  if(layer STREQUAL "Sdl")
    # The sound tests also ask the mixer directly (the library dlopen finds
    # is then the one already loaded).
    target_link_libraries(${target} PRIVATE tolvane_sdl SDL2_mixer::SDL2_mixer)
    foreach(app ${TOLVANE_WINDOWED_APPS})
      string(REPLACE "-" "_" app_lib ${app}_lib)
      if(TARGET ${app_lib})
        target_link_libraries(${target} PRIVATE ${app_lib})
      endif()
    endforeach()
  endif()
endfunction()
