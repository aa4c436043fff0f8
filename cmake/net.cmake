# The HTTP GET of the engine (src/Engine/Net) uses libcurl, loaded when the
# first request is made (its headers at build time, the library by dlopen);
# the tests of it and of the date query built on it serve replies on loopback
# with cpp-httplib.
find_package(CURL REQUIRED)
target_include_directories(tolvane_engine PUBLIC ${CURL_INCLUDE_DIRS})
target_link_libraries(tolvane_engine PUBLIC ${CMAKE_DL_LIBS})

if(TOLVANE_BUILD_TESTS)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

  # The test programs are made after the extra CMake files are read: link
  # them once the whole folder has been read.
  function(tolvane_net_link_tests)
    foreach(t test_Engine test_Tolvane)
      if(TARGET ${t})
        target_link_libraries(${t} PRIVATE PkgConfig::CPP_HTTPLIB)
      endif()
    endforeach()
  endfunction()
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tolvane_net_link_tests)
endif()
