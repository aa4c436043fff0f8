# Fast PNG writing for the screenshots (libpng at its quickest compression).
find_package(PNG REQUIRED)
target_link_libraries(tolvane_sdl PUBLIC PNG::PNG)

# Bare programs the game's figures are measured beside (not installed).
add_executable(bare-sdl ${CMAKE_SOURCE_DIR}/tools/yardstick/bare-sdl.cpp)
target_link_libraries(bare-sdl PRIVATE SDL2::SDL2)

# Benchmarks that draw (they need the SDL backend, so they are not in bench/*.cpp).
if(TOLVANE_BUILD_BENCH)
  find_package(benchmark QUIET)
  if(benchmark_FOUND)
    add_executable(bench_FrameBench ${CMAKE_SOURCE_DIR}/bench/sdl/FrameBench.cpp)
    target_link_libraries(bench_FrameBench PRIVATE tolvane_scene tolvane_sdl benchmark::benchmark)
  endif()
endif()

# The gear page's frames beside bare SDL drawing the same visible list.
if(TOLVANE_BUILD_BENCH)
  find_package(benchmark QUIET)
  if(benchmark_FOUND)
    add_executable(bench_GearFrameBench ${CMAKE_SOURCE_DIR}/bench/sdl/GearFrameBench.cpp)
    target_link_libraries(bench_GearFrameBench PRIVATE tolvane_scene tolvane_sdl benchmark::benchmark)
  endif()
endif()

# A fight's draw list drawn with bare SDL calls in a window, at the game's rate.
add_executable(bare-sdl-list ${CMAKE_SOURCE_DIR}/tools/yardstick/bare-sdl-list.cpp)
target_include_directories(bare-sdl-list PRIVATE ${CMAKE_SOURCE_DIR}/bench)
target_link_libraries(bare-sdl-list PRIVATE tolvane_scene tolvane_sdl)
