# Runs a Qt Test program under Wine on the offscreen platform and shows its
# log. Wine passes no QT_ variables on to Windows programs, so the platform
# is given on the command line; and Qt Test writes nothing to a pipe there,
# so the log goes through a file.
#   cmake -DEMULATOR=wine-run -DPROGRAM=test.exe -DLOG=test.log -P RunQtTest.cmake
file(REMOVE ${LOG})
execute_process(COMMAND ${EMULATOR} ${PROGRAM} -platform offscreen -o ${LOG},txt
    RESULT_VARIABLE result)
if(EXISTS ${LOG})
    file(READ ${LOG} log)
    message("${log}")
endif()
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} failed: ${result}")
endif()
