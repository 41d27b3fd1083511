# A job file made by import plans as the parts list and stock lists it came
# from do, byte for byte: by PROCESS, with fewest sheets and a cutting style,
# on stock, and with edge bands at finished sizes. Each case is the options of both runs, separated by |.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(cases
    "--rotate|yes"
    "--fewest-sheets|--stages|2|--first-cut|along-width|--trim|10|--height|2440|--width|1220"
    "--stock|${DATA}/stock.csv|--kerf|3.5"
    "--bands|${DATA}/bands.csv|--finished-sizes")
set(number 0)
foreach(case IN LISTS cases)
    math(EXPR number "${number} + 1")
    string(REPLACE "|" ";" options "${case}")
    foreach(list parts.csv named-parts.csv blank-columns.csv cabinet-bands.csv)
        set(job ${WORK}/job-${number}-${list}.kvj)
        execute_process(COMMAND ${CLI} process ${options} ${DATA}/${list}
            OUTPUT_VARIABLE expected RESULT_VARIABLE code)
        if(NOT code EQUAL 0)
            message(FATAL_ERROR "${case} ${list}: process exit code ${code}")
        endif()
        execute_process(COMMAND ${CLI} import ${options} -o ${job} ${DATA}/${list}
            RESULT_VARIABLE code ERROR_VARIABLE err)
        if(NOT code EQUAL 0)
            message(FATAL_ERROR "${case} ${list}: import exit code ${code}: ${err}")
        endif()
        execute_process(COMMAND ${CLI} process ${job} OUTPUT_VARIABLE planned RESULT_VARIABLE code)
        if(NOT code EQUAL 0 OR NOT planned STREQUAL expected)
            message(FATAL_ERROR "${case} ${list}: the job planned (exit code ${code})\n${planned}\n"
                                "the lists planned\n${expected}")
        endif()
    endforeach()
endforeach()

# Options given with the job replace its own and only those: a kerf, and a
# stage limit that keeps the job's trim and first cut.
execute_process(COMMAND ${CLI} process --fewest-sheets --stages 3 --kerf 8 --height 2440 --width 1220
                        --first-cut along-width --trim 10 ${DATA}/parts.csv
    OUTPUT_VARIABLE expected)
execute_process(COMMAND ${CLI} process --stages 3 --kerf 8 ${WORK}/job-2-parts.csv.kvj
    OUTPUT_VARIABLE planned RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT planned STREQUAL expected)
    message(FATAL_ERROR "options over the job (exit code ${code}):\n${planned}\nexpected\n${expected}")
endif()
