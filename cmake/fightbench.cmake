# The fight-frame benchmark draws with the SDL backend and with bare SDL, so
# it links the SDL library (the other benchmarks stay free of it).
if(TOLVANE_BUILD_BENCH)
  function(tolvane_fightbench_link)
    if(TARGET bench_FightFrameBench)
      target_link_libraries(bench_FightFrameBench PRIVATE tolvane_sdl)
    endif()
  endfunction()
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tolvane_fightbench_link)
endif()
