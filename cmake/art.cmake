# The data checker reads pictures and clips as the game does: PNG through libpng,
# OGG Vorbis through vorbisfile (both Debian packages, libpng-dev and libvorbis-dev).
find_package(PNG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)

# The program libraries are made after the cmake/ files are read; link them then.
function(tolvane_art_link)
  if(TARGET tolvane_data_lib)
    target_link_libraries(tolvane_data_lib PUBLIC PNG::PNG PkgConfig::VORBISFILE)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tolvane_art_link)
