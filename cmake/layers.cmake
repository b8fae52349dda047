# The program's libraries, one per layer, bottom to top: the counted routines (sortcounted, no
# dependency at all), the board (sortboard), the method windows (sortmethods), the comparison
# window (sortcompare), the two dialogs (sortdialogs) and the main menu with start-up (sortprogram), then the Qt host (qthost, with
# the picture loader jpegloader). Each links only the layers below it, and only the Qt host links
# Qt.
#
# A static library alone does not show a reference upward: the program links every layer, so the
# linker finds the symbol anyway. So each layer is also linked whole into a small program of its
# own with only the layers below it, and a reference upward is an undefined symbol there.
function(sortdemo_layer_check layer)
  if(SORTDEMO_WEB)
    return()  # the native build checks the same libraries
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 check "EXCLUDE_FROM_ALL" "" "")
  set(exclude "")
  if(check_EXCLUDE_FROM_ALL)
    set(exclude EXCLUDE_FROM_ALL)
  endif()
  add_executable(${layer}_layer_check ${exclude} ${CMAKE_SOURCE_DIR}/cmake/layer_check_main.cpp)
  target_link_libraries(${layer}_layer_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
  set_target_properties(${layer}_layer_check PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layer_check)
endfunction()
