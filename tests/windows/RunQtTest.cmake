# Runs a Qt Test program under Wine on the offscreen platform and shows its
# log. Wine passes no QT_ variables on to Windows programs, so the platform
# is given on the command line; and Qt Test writes nothing to a pipe there,
# so the log goes through a file. The program's own output goes to a file
# too: a Wine process it starts (the desktop, explorer.exe) lives on with the
# Wine server and would keep a pipe open, so waiting for the pipe to close
# would never end.
# SKIP names test functions, separated by |, that stay out of the run: every
# other function of the program runs.
#   cmake -DEMULATOR=wine-run -DPROGRAM=test.exe -DLOG=test.log [-DSKIP=a|b] -P RunQtTest.cmake
cmake_minimum_required(VERSION 3.21) # if(IN_LIST)
file(REMOVE ${LOG})
set(functions)
if(SKIP)
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} -platform offscreen -functions
        OUTPUT_FILE ${LOG}.functions ERROR_QUIET)
    file(STRINGS ${LOG}.functions listed)
    string(REPLACE "|" ";" skip "${SKIP}")
    foreach(line IN LISTS listed)
        string(REGEX REPLACE "[(][)]\r?$" "" name "${line}")
        if(name IN_LIST skip)
            list(REMOVE_ITEM skip ${name})
        else()
            list(APPEND functions ${name})
        endif()
    endforeach()
    # A function renamed or removed would leave the list stale.
    if(skip)
        message(FATAL_ERROR "${PROGRAM} has no test function ${skip} to leave out")
    endif()
endif()
execute_process(COMMAND ${EMULATOR} ${PROGRAM} -platform offscreen -o ${LOG},txt ${functions}
    OUTPUT_FILE ${LOG}.out ERROR_FILE ${LOG}.out RESULT_VARIABLE result)
foreach(file ${LOG}.out ${LOG})
    if(EXISTS ${file})
        file(READ ${file} text)
        message("${text}")
    endif()
endforeach()
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} failed: ${result}")
endif()
