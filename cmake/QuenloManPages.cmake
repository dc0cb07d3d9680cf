# Compressed documentation, made at build time.
#
# gzip -9n leaves the original name and time stamp out of the archive, so two builds of
# the same file give the same bytes, as Debian packages want.
find_program(QUENLO_GZIP gzip REQUIRED)

# quenlo_compress_at_build_time(<file> <out-var>)
# Compresses <file> (relative to the current source folder) into the current build folder
# as part of the default build and sets <out-var> to the path of the .gz file.
function(quenlo_compress_at_build_time file out_var)
  get_filename_component(source "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(name "${file}" NAME)
  set(compressed "${CMAKE_CURRENT_BINARY_DIR}/${name}.gz")
  add_custom_command(
    OUTPUT "${compressed}"
    COMMAND "${QUENLO_GZIP}" -9n -c "${source}" > "${compressed}"
    DEPENDS "${source}"
    COMMENT "Compressing ${name}"
    VERBATIM)
  file(RELATIVE_PATH where "${PROJECT_BINARY_DIR}" "${compressed}")
  string(MAKE_C_IDENTIFIER "gzip_${where}" target)
  add_custom_target(${target} ALL DEPENDS "${compressed}")
  set(${out_var} "${compressed}" PARENT_SCOPE)
endfunction()

# quenlo_install_man_page(<file> [LANGUAGE <language>])
# Installs a roff man page, compressed, into the section its name ends in (quenlo.1 goes
# to man1); one in another language than English into that language's folder, where man
# looks first when the locale names it (pl/man1 for LANG=pl_PL.UTF-8).
function(quenlo_install_man_page file)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LANGUAGE" "")
  if(NOT file MATCHES "\\.([1-9])$")
    message(FATAL_ERROR "quenlo_install_man_page: ${file} does not end in a section number")
  endif()
  set(folder "man${CMAKE_MATCH_1}")
  if(arg_LANGUAGE)
    set(folder "${arg_LANGUAGE}/${folder}")
  endif()
  quenlo_compress_at_build_time("${file}" compressed)
  install(FILES "${compressed}" DESTINATION "${CMAKE_INSTALL_MANDIR}/${folder}")
endfunction()
