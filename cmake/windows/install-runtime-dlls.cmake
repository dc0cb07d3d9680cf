# Install-time part of cmake/windows/package.cmake: installs beside the programs every DLL
# that they and the plugins load, and every DLL those load in turn, found among Qt's and
# the compiler's runtime DLLs (quenlo_runtime_dirs). Windows' own DLLs are not shipped.
#
# Windows finds DLLs whatever the case of their names, and CMake's search lowercases the
# names it looks for (Qt6Core.dll becomes qt6core.dll), which a Linux disk does not find.
# So it searches a folder of lowercase links to the runtime DLLs, and each DLL it finds is
# installed from where its link points, under its own name.

file(REMOVE_RECURSE "${quenlo_dll_names_dir}")
file(MAKE_DIRECTORY "${quenlo_dll_names_dir}")
foreach(dir IN LISTS quenlo_runtime_dirs)
  file(GLOB runtime_dlls "${dir}/*.dll")
  foreach(dll IN LISTS runtime_dlls)
    get_filename_component(name "${dll}" NAME)
    string(TOLOWER "${name}" name)
    # The first folder that has a DLL is where it comes from, as in WINEPATH.
    if(NOT EXISTS "${quenlo_dll_names_dir}/${name}")
      file(CREATE_LINK "${dll}" "${quenlo_dll_names_dir}/${name}" SYMBOLIC)
    endif()
  endforeach()
endforeach()

# Any other DLL must be one of Windows' own, named here: one that is neither found nor
# named stops the installation.
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${quenlo_programs}
  MODULES ${quenlo_plugins}
  DIRECTORIES "${quenlo_dll_names_dir}"
  PRE_EXCLUDE_REGEXES
    "^api-ms-win-.*\\.dll$"
    "^(advapi32|authz|comdlg32|d3d9|d3d11|dwmapi|dwrite|dxgi|gdi32|imm32|kernel32|mpr|msvcrt)\\.dll$"
    "^(netapi32|ole32|oleaut32|shcore|shell32|shlwapi|user32|userenv|uxtheme|version)\\.dll$"
    "^(winmm|ws2_32|wtsapi32)\\.dll$"
  RESOLVED_DEPENDENCIES_VAR shipped_dlls
  UNRESOLVED_DEPENDENCIES_VAR unresolved_dlls)
if(unresolved_dlls)
  message(FATAL_ERROR "No DLL to ship for: ${unresolved_dlls}")
endif()
foreach(dll IN LISTS shipped_dlls)
  if(IS_SYMLINK "${dll}")
    file(READ_SYMLINK "${dll}" dll)
  endif()
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}" TYPE SHARED_LIBRARY FILES "${dll}")
endforeach()
