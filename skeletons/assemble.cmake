# Assembles a skeleton file from its template: every line "@@ NAME" is replaced by the
# lines of parts/NAME, so the routines that several skeletons carry are written once and
# their copies are the same by construction. The result has CR LF line ends.
# Run as: cmake -DTEMPLATE=... -DPARTS=... -DOUTPUT=... -P assemble.cmake
file(READ ${TEMPLATE} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REGEX MATCHALL "@@ [^\n]+" includes "${text}")
foreach(include IN LISTS includes)
  string(SUBSTRING "${include}" 3 -1 name)
  set(part ${PARTS}/${name})
  if(NOT EXISTS ${part})
    message(FATAL_ERROR "${TEMPLATE}: no part ${name}")
  endif()
  file(READ ${part} lines)
  string(REPLACE "\r\n" "\n" lines "${lines}")
  string(REPLACE "${include}\n" "${lines}" text "${text}")
endforeach()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUTPUT} "${text}")
