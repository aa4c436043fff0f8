# Bare programs the game's figures are measured beside (not installed).
add_executable(bare-sdl ${CMAKE_SOURCE_DIR}/tools/yardstick/bare-sdl.cpp)
target_link_libraries(bare-sdl PRIVATE SDL2::SDL2)
