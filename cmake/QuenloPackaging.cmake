# The packages, from whatever the install() rules install: on Linux `cpack -G DEB` in a
# release build makes quenlo_<version>_<arch>.deb, under /usr; the Windows build makes the
# portable zip and the installer (cmake/windows/package.cmake).

# The copyright line, for the Debian copyright file and the Windows version information,
# comes from LICENSE, so that they cannot drift apart.
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" quenlo_license)
if(NOT quenlo_license MATCHES "Copyright \\(c\\) ([^\n]+)")
  message(FATAL_ERROR "LICENSE has no copyright line")
endif()
set(QUENLO_COPYRIGHT "${CMAKE_MATCH_1}")

set(CPACK_PACKAGE_NAME quenlo)
set(CPACK_PACKAGE_VENDOR "The Quenlo authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cabrillo log converter for the SPDX Contest")
# Lines of at most 80 characters, which is what Debian asks of a package's description.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Quenlo turns the log of an SPDX Contest weekend, saved by the contest logger\n"
  "as an ASCII listing with every value in fixed columns, into the Cabrillo file\n"
  "that the contest accepts. The operator types the station data and picks the\n"
  "entry category in its window; the log is written beside the listing and shown\n"
  "in a preview window.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")

if(WIN32 AND NOT QUENLO_ENGINE_ONLY)
  include("${CMAKE_CURRENT_LIST_DIR}/windows/package.cmake")
  include(CPack)
  return()
endif()

# Debian wants the licence in usr/share/doc/<package>/copyright, in its machine-readable
# form, and a compressed changelog beside it.
string(FIND "${quenlo_license}" "Permission is hereby granted" quenlo_permission)
string(SUBSTRING "${quenlo_license}" ${quenlo_permission} -1 quenlo_license)
string(STRIP "${quenlo_license}" quenlo_license)
# In a field, each line of the text is indented by one space and an empty line is " .".
string(REPLACE "\n\n" "\n.\n" quenlo_license "${quenlo_license}")
string(REPLACE "\n" "\n " quenlo_license "${quenlo_license}")
file(WRITE "${PROJECT_BINARY_DIR}/debian/copyright"
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: Quenlo\n"
  "\n"
  "Files: *\n"
  "Copyright: ${QUENLO_COPYRIGHT}\n"
  "License: Expat\n"
  "\n"
  "License: Expat\n"
  " ${quenlo_license}\n")

set(quenlo_docdir "${CMAKE_INSTALL_DATADIR}/doc/quenlo")
install(FILES "${PROJECT_BINARY_DIR}/debian/copyright" DESTINATION "${quenlo_docdir}")
quenlo_compress_at_build_time(cmake/debian/changelog quenlo_changelog)
install(FILES "${quenlo_changelog}" DESTINATION "${quenlo_docdir}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories as Debian expects them, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# A placeholder under the reserved .invalid domain: it names the authors without pointing
# at a mailbox that anyone owns.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Quenlo authors <maintainers@quenlo.invalid>")
# The dependencies are what dpkg-shlibdeps finds the programs linked against, and the
# country file that a home station's score needs (/usr/share/hamradio-files/cty.csv).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS hamradio-files)
# Qt's own translation of its dialogs, for an operator whose desktop speaks a language
# Quenlo speaks; Quenlo works without it, in that language with Qt's buttons in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

include(CPack)
