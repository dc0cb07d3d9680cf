# CPack's External generator runs this on the folder it staged (see package.cmake): the
# installer of that folder, quenlo-<version>-setup.exe.
set(setup "${CPACK_TOPLEVEL_DIRECTORY}/quenlo-${CPACK_PACKAGE_VERSION}-setup.exe")
execute_process(
  COMMAND "${CPACK_QUENLO_MAKE_INSTALLER}" "${CPACK_TEMPORARY_DIRECTORY}" "${CPACK_PACKAGE_VERSION}"
          "${CPACK_QUENLO_VERSION_NUMBERS}" "${CPACK_QUENLO_COPYRIGHT}" "${CPACK_QUENLO_ICON}" "${setup}"
  COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_EXTERNAL_BUILT_PACKAGES "${setup}")
