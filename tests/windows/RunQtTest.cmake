# Runs a Qt Test program under Wine on the offscreen platform and shows its
# log. Wine passes no QT_ variables on to Windows programs, so the platform
# is given on the command line; and Qt Test writes nothing to a pipe there,
# so the log goes through a file. The program's own output goes to a file
# too: a Wine process it starts (the desktop, explorer.exe) lives on with the
# Wine server and would keep a pipe open, so waiting for the pipe to close
# would never end.
#   cmake -DEMULATOR=wine-run -DPROGRAM=test.exe -DLOG=test.log -P RunQtTest.cmake
file(REMOVE ${LOG})
execute_process(COMMAND ${EMULATOR} ${PROGRAM} -platform offscreen -o ${LOG},txt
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
