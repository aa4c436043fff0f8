# The SDL backend (window, renderer, fonts, pictures, sound) as its own
# library, so that the tools and the headless tests never link SDL.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)

file(GLOB_RECURSE tolvane_sdl_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/Engine/Backend/Sdl/*.cpp)
add_library(tolvane_sdl STATIC ${tolvane_sdl_srcs})
target_link_libraries(tolvane_sdl PUBLIC tolvane_engine SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_image::SDL2_image
                                         SDL2_mixer::SDL2_mixer)

# Programs that open a window. Everything else (tolvane-save, tolvane-data,
# tolvane-sim) stays free of SDL.
set(TOLVANE_WINDOWED_APPS tolvane)

function(tolvane_app_extra app)
  if(app IN_LIST TOLVANE_WINDOWED_APPS)
    target_link_libraries(${app} PRIVATE tolvane_sdl)
  endif()
endfunction()

# test_Sdl is made by the top CMakeLists' loop over tests/, after this file
# is included: link the backend into it once the whole directory is read.
function(tolvane_sdl_link_tests)
  if(TARGET test_Sdl)
    target_link_libraries(test_Sdl PRIVATE tolvane_sdl)
  endif()
endfunction()
cmake_language(DEFER CALL tolvane_sdl_link_tests)
