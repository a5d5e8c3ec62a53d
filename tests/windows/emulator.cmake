# Cross-built test programs run under Wine: each in a fresh prefix of its
# own (tests/windows/wine_run.sh), finding Qt's and the MinGW runtime's
# DLLs where the build took them from.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin "${qt_core_dll}" DIRECTORY)
set(dll_dirs "${qt_bin}")
foreach(dll IN ITEMS libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(path "${path}" REALPATH)
  get_filename_component(dir "${path}" DIRECTORY)
  string(APPEND dll_dirs ":${dir}")
endforeach()
set(QUORVEL_WINE_TEMPLATE ${CMAKE_BINARY_DIR}/wine-template)
set(QUORVEL_WINE_RUN ${CMAKE_CURRENT_LIST_DIR}/wine_run.sh)
set(CMAKE_CROSSCOMPILING_EMULATOR bash ${QUORVEL_WINE_RUN} ${QUORVEL_WINE_TEMPLATE} ${dll_dirs})
# Every test of the Windows build, those in tests/windows too.
set_property(DIRECTORY PROPERTY LABELS windows)
