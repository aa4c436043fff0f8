# libFuzzer targets (clang only, with the address and undefined-behaviour
# sanitizers) for the record reader, the table loader, the dump reader, the
# start of a save with damaged records, and text layout and drawing.
# Configure a build of their own: scripts/fuzz.sh does it in build-fuzz/.
option(TOLVANE_FUZZ "Build the fuzz targets (needs clang)" OFF)

if(TOLVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TOLVANE_FUZZ needs clang (CXX=clang++)")
  endif()
  set(tolvane_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  # Every library the targets link, the layers made before this file and the
  # programs' libraries made after it.
  foreach(lib tolvane_engine tolvane_vexlo tolvane_game tolvane_scene)
    target_compile_options(${lib} PRIVATE ${tolvane_sanitizers} -fsanitize=fuzzer-no-link)
  endforeach()
  add_compile_options(${tolvane_sanitizers} -fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=address,undefined)
  foreach(name Record Table Dump Save Text)
    string(TOLOWER ${name} lower)
    add_executable(fuzz_${lower} ${CMAKE_SOURCE_DIR}/fuzz/${name}Fuzz.cpp)
    target_compile_options(fuzz_${lower} PRIVATE ${tolvane_sanitizers} -fsanitize=fuzzer)
    target_link_options(fuzz_${lower} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(fuzz_${lower} PRIVATE tolvane_scene)
  endforeach()
  target_link_libraries(fuzz_dump PRIVATE tolvane_save_lib)
  # Text drawing takes the font and painting sources of the SDL backend alone
  # (the rest of the backend is no part of drawing text).
  find_package(SDL2 REQUIRED CONFIG)
  find_package(SDL2_ttf REQUIRED CONFIG)
  foreach(src FontStack SdlFontMetrics TextPainter TextShaper OffscreenTarget PngWriter)
    target_sources(fuzz_text PRIVATE ${CMAKE_SOURCE_DIR}/src/Engine/Backend/Sdl/${src}.cpp)
  endforeach()
  find_package(PNG REQUIRED)
  target_link_libraries(fuzz_text PRIVATE SDL2::SDL2 SDL2_ttf::SDL2_ttf PNG::PNG)
endif()
