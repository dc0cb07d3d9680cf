# What the Windows packages hold, and how CPack makes them. Included from
# QuenloPackaging.cmake in the Windows build, when every target exists.
#
# Both packages hold one folder: the two programs, the Qt and MinGW runtime DLLs and the
# Qt plugins they load, the README, and the licence texts of everything in it. It is the
# install() rules' "windows" component; the Linux install rules (desktop entry, man pages)
# stay out of it. `cpack` in the build folder makes quenlo-<version>-win64.zip (ZIP) and
# quenlo-<version>-setup.exe (External: packaging/windows/make-installer.sh on the same
# folder).

set(QUENLO_WINDOWS_QT_SOURCE "" CACHE PATH
    "Qt's source folder, whose licence texts go into the Windows packages")
if(NOT EXISTS "${QUENLO_WINDOWS_QT_SOURCE}/LICENSES/LGPL-3.0-only.txt")
  message(FATAL_ERROR "QUENLO_WINDOWS_QT_SOURCE (\"${QUENLO_WINDOWS_QT_SOURCE}\") is not Qt's source "
                      "folder: scripts/windows.sh fetches it and names it")
endif()

# --- The programs --------------------------------------------------------------------------

# Stripped of what running them does not need. CPACK_STRIP_FILES stays off: its plain
# strip would take more than that.
install(TARGETS quenlo quenlo-convert RUNTIME DESTINATION . COMPONENT windows)
install(CODE "
  foreach(program quenlo.exe quenlo-convert.exe)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${program}\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()" COMPONENT windows)

# The plugins the window loads: the platform, the style it uses on Windows, and the
# decoder of its JPEG picture.
set(quenlo_plugins "")
foreach(plugin_and_folder IN ITEMS QWindowsIntegrationPlugin:platforms
                                   QWindowsVistaStylePlugin:styles QJpegPlugin:imageformats)
  string(REPLACE ":" ";" plugin_and_folder "${plugin_and_folder}")
  list(GET plugin_and_folder 0 plugin)
  list(GET plugin_and_folder 1 folder)
  install(FILES "$<TARGET_FILE:Qt6::${plugin}>" DESTINATION ${folder} COMPONENT windows)
  list(APPEND quenlo_plugins "$<TARGET_FILE:Qt6::${plugin}>")
endforeach()

# Every DLL that the programs and the plugins load, found among Qt's and the compiler's
# (QUENLO_WINDOWS_RUNTIME_DIRS), beside the programs.
install(CODE "
  set(quenlo_programs \"$<TARGET_FILE:quenlo>;$<TARGET_FILE:quenlo-convert>\")
  set(quenlo_plugins \"${quenlo_plugins}\")
  set(quenlo_runtime_dirs \"${QUENLO_WINDOWS_RUNTIME_DIRS}\")
  set(quenlo_dll_names_dir \"${PROJECT_BINARY_DIR}/windows/runtime-dlls\")
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND \"${CMAKE_OBJDUMP}\")" COMPONENT windows)
install(SCRIPT "${CMAKE_CURRENT_LIST_DIR}/install-runtime-dlls.cmake" COMPONENT windows)

# --- The texts -----------------------------------------------------------------------------

# Notepad opens these wherever the folder lands: CR LF line ends.
function(quenlo_windows_text source destination)
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
  file(READ "${source}" text)
  string(REPLACE "\n" "\r\n" text "${text}")
  set(copy "${PROJECT_BINARY_DIR}/windows/texts/${destination}")
  file(WRITE "${copy}.new" "${text}")
  file(COPY_FILE "${copy}.new" "${copy}" ONLY_IF_DIFFERENT)
  file(REMOVE "${copy}.new")
  get_filename_component(folder "${destination}" DIRECTORY)
  if(folder STREQUAL "")
    set(folder .)
  endif()
  install(FILES "${copy}" DESTINATION "${folder}" COMPONENT windows)
endfunction()

quenlo_windows_text("${PROJECT_SOURCE_DIR}/README.md" README.txt)
quenlo_windows_text("${PROJECT_SOURCE_DIR}/LICENSE" LICENSE.txt)
# Qt is used under the LGPL 3 (which builds on the GPL 3); Debian's copyright file for
# qtbase lists the licence of every part of it, the libraries bundled into its DLLs
# included. The MinGW runtime: libstdc++ and libgcc (GPL 3 with the GCC Runtime Library
# Exception) and winpthread.
quenlo_windows_text("${QUENLO_WINDOWS_QT_SOURCE}/LICENSES/LGPL-3.0-only.txt" licenses/Qt-LGPL-3.0.txt)
quenlo_windows_text("${QUENLO_WINDOWS_QT_SOURCE}/LICENSES/GPL-3.0-only.txt" licenses/Qt-GPL-3.0.txt)
quenlo_windows_text("${QUENLO_WINDOWS_QT_SOURCE}/debian/copyright" licenses/Qt-copyright.txt)
quenlo_windows_text(/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
                    licenses/MinGW-GCC-runtime-copyright.txt)
quenlo_windows_text(/usr/share/doc/mingw-w64-common/copyright licenses/MinGW-w64-copyright.txt)

# The country file that a home station's score needs, as Debian's hamradio-files ships it,
# with its licence (MIT). Operators refresh it before a contest; Quenlo takes a newer one
# from its data folder first.
install(FILES /usr/share/hamradio-files/cty.csv DESTINATION . COMPONENT windows)
quenlo_windows_text(/usr/share/doc/hamradio-files/copyright licenses/country-files-copyright.txt)

# --- The zip and the installer -------------------------------------------------------------

# The zip: one folder, to unpack anywhere (a USB stick included) and run from there.
set(CPACK_GENERATOR ZIP External)
set(CPACK_PACKAGE_FILE_NAME "quenlo-${PROJECT_VERSION}-win64")
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};windows;/")
# The installer: the same folder, staged by CPack and handed to makensis.
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/installer.cmake")
list(JOIN QUENLO_WINDOWS_VERSION_NUMBERS "." CPACK_QUENLO_VERSION_NUMBERS)
set(CPACK_QUENLO_COPYRIGHT "Copyright (c) ${QUENLO_COPYRIGHT}")
set(CPACK_QUENLO_ICON "${QUENLO_WINDOWS_ICON}")
set(CPACK_QUENLO_MAKE_INSTALLER "${PROJECT_SOURCE_DIR}/packaging/windows/make-installer.sh")
