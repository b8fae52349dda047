# `cmake --install`: the program into bin/, its pictures, help page and example lessons into
# share/sortdemo/, and the desktop integration (desktop entry, icons in the usual sizes,
# AppStream metainfo).
include(GNUInstallDirs)

set(SORTDEMO_APP_ID "org.sortdemo.sortdemo")
set(SORTDEMO_DATA_DIR "${CMAKE_INSTALL_DATADIR}/sortdemo")
# The chart module is private to the program: in the multiarch library folder's sortdemo/ where
# the platform has one, the usual place for a package's own modules.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(SORTDEMO_MODULE_DIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}/sortdemo")
else()
  set(SORTDEMO_MODULE_DIR "${CMAKE_INSTALL_LIBDIR}/sortdemo")
endif()
set(SORTDEMO_ICON_SIZES 16 22 24 32 48 64 128 256)

# The installed program finds its data and its chart module from its own location, so an install
# moved elsewhere (an unpacked package) still works; the folders are never taken from the
# environment.
file(RELATIVE_PATH SORTDEMO_DATA_FROM_BINARY "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_PREFIX}/${SORTDEMO_DATA_DIR}")
file(RELATIVE_PATH SORTDEMO_MODULES_FROM_BINARY "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_PREFIX}/${SORTDEMO_MODULE_DIR}")
set_source_files_properties(${CMAKE_SOURCE_DIR}/qt/qt_data_files.cpp
  TARGET_DIRECTORY qthost PROPERTIES
  COMPILE_DEFINITIONS "SORTDEMO_DATA_FROM_BINARY=\"${SORTDEMO_DATA_FROM_BINARY}\";SORTDEMO_MODULES_FROM_BINARY=\"${SORTDEMO_MODULES_FROM_BINARY}\"")

install(TARGETS sortdemo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS growthchart LIBRARY DESTINATION ${SORTDEMO_MODULE_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/Images ${CMAKE_SOURCE_DIR}/assets/Help
                  ${CMAKE_SOURCE_DIR}/assets/Lessons
        DESTINATION ${SORTDEMO_DATA_DIR})

# The desktop entry starts the program in its data folder, and the metainfo names the entry. Both
# are written at install time, when the prefix is known (`cmake --install --prefix`, cpack).
configure_file(${CMAKE_SOURCE_DIR}/assets/desktop/metainfo.xml.in
               ${CMAKE_BINARY_DIR}/desktop/${SORTDEMO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${SORTDEMO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(CODE "
  set(SORTDEMO_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/sortdemo\")
  set(SORTDEMO_DATA_FOLDER \"\${CMAKE_INSTALL_PREFIX}/${SORTDEMO_DATA_DIR}\")
  configure_file(\"${CMAKE_SOURCE_DIR}/assets/desktop/sortdemo.desktop.in\"
                 \"${CMAKE_BINARY_DIR}/desktop/install/${SORTDEMO_APP_ID}.desktop\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
       TYPE FILE FILES \"${CMAKE_BINARY_DIR}/desktop/install/${SORTDEMO_APP_ID}.desktop\")
")

# The lesson files' type (`*.urok`), which the desktop entry opens: the desktop's MIME database
# takes it in from share/mime/packages/ (Debian's shared-mime-info does so by a trigger).
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/sortdemo-lesson.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

# The theme icons, scaled from the program's own icon at build time.
add_executable(iconsizes assets/iconsizes/iconsizes.cpp)
target_include_directories(iconsizes PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(iconsizes PRIVATE Qt6::Gui)
set(SORTDEMO_ICON_FILES "")
foreach(size ${SORTDEMO_ICON_SIZES})
  list(APPEND SORTDEMO_ICON_FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/sortdemo.png)
endforeach()
add_custom_command(OUTPUT ${SORTDEMO_ICON_FILES}
  COMMAND iconsizes ${CMAKE_BINARY_DIR}/icons ${SORTDEMO_ICON_SIZES}
  DEPENDS iconsizes ${CMAKE_SOURCE_DIR}/assets/icon/sortdemo.xpm
  COMMENT "Scaling the program icon to the theme sizes")
add_custom_target(icons ALL DEPENDS ${SORTDEMO_ICON_FILES})
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
