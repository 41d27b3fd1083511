# Two jobs of 1500 master plates each keep 3000 offcuts; a third job is given
# both lists together with the stock bought and cuts its parts from an offcut.
# The same list given twice under two names is refused by the name it repeats.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(job kitchen wardrobe)
    file(WRITE ${WORK}/${job}.csv "quantity,length,width\n1500,1400,900\n")
    execute_process(COMMAND ${CLI} process --height 1500 --width 1000 --kerf 5
                            --offcuts-out ${WORK}/${job}-offcuts.csv --min-offcut 10x10
                            ${WORK}/${job}.csv
        OUTPUT_QUIET RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "job ${job}: exit code ${code}")
    endif()
    file(STRINGS ${WORK}/${job}-offcuts.csv rows)
    list(LENGTH rows count)
    if(NOT count EQUAL 3001)
        message(FATAL_ERROR "job ${job} wrote ${count} lines")
    endif()
endforeach()
file(WRITE ${WORK}/door.csv "quantity,length,width\n2,1400,90\n")
execute_process(COMMAND ${CLI} process --json --stock ${WORK}/kitchen-offcuts.csv
                        --stock ${WORK}/wardrobe-offcuts.csv --stock ${DATA}/stock.csv
                        ${WORK}/door.csv
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "job 3: exit code ${code}\n${err}")
endif()
if(NOT out MATCHES "\"cost\": 0.0,\n *\"stock_used\": [[]\n *{\n *\"name\": \"offcut [0-9]+-1 of sheet [0-9]+ [(]1500x1000[)] from kitchen.csv on [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\"")
    message(FATAL_ERROR "job 3 did not cut from an offcut:\n${out}")
endif()
file(COPY_FILE ${WORK}/kitchen-offcuts.csv ${WORK}/copy.csv)
execute_process(COMMAND ${CLI} process --stock ${WORK}/kitchen-offcuts.csv --stock ${WORK}/copy.csv
                        ${WORK}/door.csv
    OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code EQUAL 8 OR NOT err MATCHES "^Cannot use the stock list [^\n]*copy.csv: the name \"offcut 1-1 of sheet 1 [(]1500x1000[)] from kitchen.csv on [-0-9]+\" is also in [^\n]*kitchen-offcuts.csv; every kind of stock needs its own name.")
    message(FATAL_ERROR "the same list twice: exit code ${code}\n${err}")
endif()
