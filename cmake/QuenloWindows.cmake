# Windows builds (cross-compiled with mingw-w64, see toolchain-mingw-w64.cmake): the
# programs' icon, version information and manifest, and running the tests under Wine.
# Included from the top-level CMakeLists.txt, after Qt is found and before the first
# target, when the target is Windows; the build's Windows-only parts are here, and what
# the packages hold is in windows/package.cmake.

enable_language(RC)

# --- Running Windows programs under Wine ---------------------------------------------------

find_program(QUENLO_WINE wine REQUIRED)
set(QUENLO_WINEPREFIX "${PROJECT_BINARY_DIR}/wine-prefix" CACHE PATH "The Wine prefix the tests run in")

# Z: is the root of the Linux file system in every Wine prefix.
function(quenlo_windows_path out path)
  string(REPLACE "/" "\\" path "${path}")
  set(${out} "Z:${path}" PARENT_SCOPE)
endfunction()

# DLLs are found through WINEPATH: Qt's, then the compiler's runtime.
execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE quenlo_libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE quenlo_winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(quenlo_gcc_runtime_dir "${quenlo_libstdcxx}" DIRECTORY)
get_filename_component(quenlo_winpthread_dir "${quenlo_winpthread}" DIRECTORY)
get_target_property(quenlo_qtcore_location Qt6::Core LOCATION)
get_filename_component(quenlo_qt_bin_dir "${quenlo_qtcore_location}" DIRECTORY)
set(QUENLO_WINDOWS_RUNTIME_DIRS "${quenlo_qt_bin_dir}" "${quenlo_gcc_runtime_dir}" "${quenlo_winpthread_dir}")
set(quenlo_winepath "")
foreach(dir IN LISTS QUENLO_WINDOWS_RUNTIME_DIRS)
  quenlo_windows_path(windows_dir "${dir}")
  list(APPEND quenlo_winepath "${windows_dir}")
endforeach()
list(JOIN quenlo_winepath ";" QUENLO_WINEPATH)

# The offscreen platform plugin reads every font in one folder (not its subfolders):
# Debian's Liberation fonts, whose metrics match the Windows core fonts, and DejaVu.
set(quenlo_fontdir "${PROJECT_BINARY_DIR}/fonts")
file(GLOB quenlo_fonts /usr/share/fonts/truetype/liberation/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf)
if(NOT quenlo_fonts)
  message(FATAL_ERROR "No fonts for the offscreen tests: install fonts-liberation and fonts-dejavu-core")
endif()
file(COPY ${quenlo_fonts} DESTINATION "${quenlo_fontdir}")
quenlo_windows_path(QUENLO_FONTDIR_WINDOWS "${quenlo_fontdir}")

configure_file("${CMAKE_CURRENT_LIST_DIR}/windows/wine-run.sh.in" "${PROJECT_BINARY_DIR}/wine-run.sh"
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
               WORLD_READ WORLD_EXECUTE)
# ctest and GoogleTest's discovery run every test program through it.
set(CMAKE_CROSSCOMPILING_EMULATOR "${PROJECT_BINARY_DIR}/wine-run.sh")

# --- Resources -----------------------------------------------------------------------------

set(QUENLO_WINDOWS_MANIFEST "${CMAKE_CURRENT_LIST_DIR}/windows/quenlo.manifest")
set(QUENLO_WINDOWS_ICON "${PROJECT_BINARY_DIR}/windows/quenlo.ico")

# The icon, at the sizes Windows shows, from the desktop icon.
find_program(QUENLO_CONVERT_IMAGE convert REQUIRED)
add_custom_command(
  OUTPUT "${QUENLO_WINDOWS_ICON}"
  COMMAND "${QUENLO_CONVERT_IMAGE}" "${PROJECT_SOURCE_DIR}/app/org.quenlo.Quenlo.png"
          -define icon:auto-resize=128,64,48,32,24,16 "${QUENLO_WINDOWS_ICON}"
  DEPENDS "${PROJECT_SOURCE_DIR}/app/org.quenlo.Quenlo.png"
  COMMENT "Making the Windows icon"
  VERBATIM)
add_custom_target(quenlo_windows_icon DEPENDS "${QUENLO_WINDOWS_ICON}")

# Windows numbers a version with four numbers: "4.01" is 4.1.0.0. The programs' version
# information and the installer's both take them from here.
string(REPLACE "." ";" quenlo_version_parts "${PROJECT_VERSION}")
set(QUENLO_WINDOWS_VERSION_NUMBERS "")
foreach(part IN LISTS quenlo_version_parts)
  math(EXPR part "${part} + 0")
  list(APPEND QUENLO_WINDOWS_VERSION_NUMBERS ${part})
endforeach()
list(LENGTH QUENLO_WINDOWS_VERSION_NUMBERS quenlo_version_length)
while(quenlo_version_length LESS 4)
  list(APPEND QUENLO_WINDOWS_VERSION_NUMBERS 0)
  math(EXPR quenlo_version_length "${quenlo_version_length} + 1")
endwhile()

# quenlo_windows_program(<target> <description>)
# Gives a shipped program its icon, version information and manifest.
function(quenlo_windows_program target description)
  set(QUENLO_RC_TARGET "${target}")
  set(QUENLO_RC_FILE_NAME "${target}.exe")
  set(QUENLO_RC_DESCRIPTION "${description}")
  list(JOIN QUENLO_WINDOWS_VERSION_NUMBERS "," QUENLO_RC_VERSION_COMMAS)
  set(QUENLO_RC_COPYRIGHT "Copyright (c) ${QUENLO_COPYRIGHT}")
  set(QUENLO_RC_ICON "${QUENLO_WINDOWS_ICON}")
  set(QUENLO_RC_MANIFEST "${QUENLO_WINDOWS_MANIFEST}")
  set(rc "${PROJECT_BINARY_DIR}/windows/${target}.rc")
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/windows/program.rc.in" "${rc}" @ONLY)
  target_sources(${target} PRIVATE "${rc}")
  set_source_files_properties("${rc}" TARGET_DIRECTORY ${target} PROPERTIES
                              OBJECT_DEPENDS "${QUENLO_WINDOWS_ICON};${QUENLO_WINDOWS_MANIFEST}")
  add_dependencies(${target} quenlo_windows_icon)
endfunction()

function(quenlo_windows_executables_in dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  set(found "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    quenlo_windows_executables_in("${subdir}" more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# quenlo_windows_finish()
# Called at the end of the top-level CMakeLists.txt, when every target exists and
# QuenloPackaging.cmake has read the copyright line (QUENLO_COPYRIGHT) from LICENSE: the two
# programs get their resources, and every other program (the tests) the same manifest, so
# that paths and texts pass through them as through the programs they test.
function(quenlo_windows_finish)
  quenlo_windows_program(quenlo "Quenlo, the SPDX Contest Cabrillo converter")
  # A window and no console for quenlo; quenlo-convert stays a console program.
  set_target_properties(quenlo PROPERTIES WIN32_EXECUTABLE ON)
  quenlo_windows_program(quenlo-convert "Quenlo's Cabrillo conversion from a terminal")
  set(QUENLO_RC_MANIFEST "${QUENLO_WINDOWS_MANIFEST}")
  set(rc "${PROJECT_BINARY_DIR}/windows/manifest-only.rc")
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/windows/manifest-only.rc.in" "${rc}" @ONLY)
  quenlo_windows_executables_in("${PROJECT_SOURCE_DIR}" executables)
  foreach(target IN LISTS executables)
    if(NOT target STREQUAL "quenlo" AND NOT target STREQUAL "quenlo-convert")
      target_sources(${target} PRIVATE "${rc}")
      set_source_files_properties("${rc}" TARGET_DIRECTORY ${target} PROPERTIES
                                  OBJECT_DEPENDS "${QUENLO_WINDOWS_MANIFEST}")
    endif()
  endforeach()
endfunction()
