# Run by the test TestNames.FitTheResultLines (cmake -DCTEST=... -P): fails when a test
# name would make a line of `make test` wider than 100 columns. CTest pads every result
# line to the longest name, between "N/M Test #K: " (three times the digits of the test
# count, plus 10) and " ...   Passed    0.01 sec" (25).
execute_process(COMMAND ${CTEST} -N OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest -N failed:\n${listing}")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" lines "${listing}")
list(LENGTH lines count)
string(LENGTH "${count}" digits)
math(EXPR limit "100 - 10 - 3 * ${digits} - 25")
set(long "")
foreach(line ${lines})
  string(REGEX REPLACE "^Test +#[0-9]+: " "" name "${line}")
  string(LENGTH "${name}" length)
  if(length GREATER limit)
    string(APPEND long "\n  ${name} (${length})")
  endif()
endforeach()
if(long)
  message(FATAL_ERROR "With ${count} tests a name may have ${limit} characters; these have more:${long}")
endif()
