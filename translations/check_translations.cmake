# The check that every text the code marks is in each .ts file, translated, and that the
# .ts files hold nothing else: lupdate, run on copies of them as the update_translations
# target runs it, must leave them as they are, and no message may be unfinished; and that
# the Polish texts quote in Polish quotation marks. Run by
# ctest (tst_translations) in script mode with:
#   LUPDATE            the lupdate program
#   LUPDATE_OPTIONS    its options, as the update_translations target gives them
#   PROJECT            lupdate's project file (JSON) naming the sources
#   TS_FILES           the .ts files
#   WORK               a folder for the copies

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

set(failures "")
set(copies "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  file(COPY_FILE "${ts}" "${WORK}/${name}")
  list(APPEND copies "${WORK}/${name}")
endforeach()
execute_process(COMMAND "${LUPDATE}" -project "${PROJECT}" -ts ${copies} ${LUPDATE_OPTIONS}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  file(READ "${ts}" before)
  file(READ "${WORK}/${name}" after)
  if(NOT before STREQUAL after)
    string(CONCAT failure "${name} is not up to date with the texts the code marks (a text added, changed "
                          "or gone): run `cmake --build --preset dev --target update_translations`, then "
                          "translate what it adds. lupdate's version is ${WORK}/${name}.")
    list(APPEND failures "${failure}")
  endif()
  # Every message of the updated file, so that a text the code added counts as unfinished too.
  string(REGEX MATCHALL "<message[^>]*>[^<]*<source>[^<]*</source>([^<]|<[^/]|</[^m])*</message>" messages "${after}")
  foreach(message IN LISTS messages)
    if(message MATCHES "type=\"(unfinished|vanished|obsolete)\"")
      set(state "${CMAKE_MATCH_1}")
      string(REGEX MATCH "<source>([^<]*)</source>" source "${message}")
      list(APPEND failures "${name}: ${state}: ${CMAKE_MATCH_1}")
    endif()
  endforeach()
  # Polish quotes „so”, in the findings and the questions alike: one form in one language.
  if(name MATCHES "_pl\\.ts$")
    string(REGEX MATCHALL "<(translation|numerusform)[^>]*>[^<]*(&quot;|&apos;)[^<]*</(translation|numerusform)>"
           quoted "${after}")
    foreach(text IN LISTS quoted)
      list(APPEND failures "${name}: English quotation marks in a Polish text, where „…” belong: ${text}")
    endforeach()
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "Every marked text is translated in: ${TS_FILES}")
