# `cpack -G DEB`: a Debian package of the installed program. Its library dependencies are read
# from the binary; the fonts that the windows' faces are mapped to and the toolkit's Russian
# texts come from scripts/packages.sh, where the run and test commands install them too.
function(packages_of_line list out)
  file(STRINGS ${CMAKE_SOURCE_DIR}/scripts/packages.sh line REGEX "^${list}=\\(")
  string(REGEX REPLACE "^${list}=\\((.*)\\)$" "\\1" packages "${line}")
  string(STRIP "${packages}" packages)
  string(REGEX REPLACE "[ \t]+" ", " packages "${packages}")
  if(NOT packages)
    message(FATAL_ERROR "scripts/packages.sh names no ${list} on one line")
  endif()
  set(${out} "${packages}" PARENT_SCOPE)
endfunction()
packages_of_line(FONT_PACKAGES font_packages)
packages_of_line(TRANSLATION_PACKAGES translation_packages)
set(font_packages "${font_packages}, ${translation_packages}")

# Debian's changelog and copyright files of the package, and the manual page.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.gz ${CMAKE_BINARY_DIR}/debian/sortdemo.1.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/debian
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/assets/debian/changelog > ${CMAKE_BINARY_DIR}/debian/changelog.gz
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/assets/debian/sortdemo.1 > ${CMAKE_BINARY_DIR}/debian/sortdemo.1.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/assets/debian/changelog ${CMAKE_SOURCE_DIR}/assets/debian/sortdemo.1)
add_custom_target(debian_docs ALL
  DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz ${CMAKE_BINARY_DIR}/debian/sortdemo.1.gz)
install(FILES ${CMAKE_SOURCE_DIR}/assets/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_BINARY_DIR}/debian/sortdemo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sortdemo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The sortdemo developers <developers@sortdemo.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program for internal sorting methods")
# The synopsis comes from the summary; this is the long description below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A desktop teaching program, in Russian and English, for learning internal
sorting methods. The learner picks a method in the main menu and sorts a
row of picture tiles one click at a time: every step is explained in a
comment line, markers point at the elements in play, tiles travel in short
animations and counters show the comparisons and exchanges made so far.
.
Methods shown: counting, straight selection, bubble, straight insertion,
binary insertion and Shell's method. A comparison window counts the
comparisons and permutations of three methods on a large random array.
.
The language is chosen in the learner's menu and, at the first start,
follows the system's locale; the help page comes in both languages. Every
control has a name for screen readers, and every window works from the
keyboard alone.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${font_packages}")
# The help page is handed to the desktop's viewer through xdg-open; the lesson files' type reaches
# the desktop's MIME database through shared-mime-info's trigger.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, shared-mime-info")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
include(CPack)
