# Line breaking by the Unicode line-breaking algorithm (libunibreak) for the
# engine's text layout.
find_package(PkgConfig REQUIRED)
pkg_check_modules(UNIBREAK REQUIRED IMPORTED_TARGET libunibreak)
target_link_libraries(tolvane_engine PUBLIC PkgConfig::UNIBREAK)
