# Job 1 places the parts list on the stock and keeps its offcuts of at least
# 300 x 200 mm; job 2 places one small part with those offcuts listed before
# the stock bought, and must cut it from an offcut at no cost.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CLI} process --stock ${DATA}/stock.csv --offcuts-out ${WORK}/offcuts.csv
                        --min-offcut 300x200 ${DATA}/parts.csv
    OUTPUT_QUIET RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "job 1: exit code ${code}")
endif()
file(READ ${WORK}/offcuts.csv offcuts)
if(NOT offcuts MATCHES "^name,quantity,length,width,cost,kind\noffcut 1-1 of sheet 1 [(]2440x1220[)] from parts.csv on [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9],1,")
    message(FATAL_ERROR "job 1 wrote:\n${offcuts}")
endif()
file(WRITE ${WORK}/part.csv "quantity,length,width\n1,300,200\n")
execute_process(COMMAND ${CLI} process --json --stock ${WORK}/offcuts.csv --stock ${DATA}/stock.csv
                        ${WORK}/part.csv
    OUTPUT_VARIABLE out RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "job 2: exit code ${code}")
endif()
if(NOT out MATCHES "\"cost\": 0.0,\n *\"stock_used\": [[]\n *{\n *\"name\": \"offcut 1-")
    message(FATAL_ERROR "job 2 did not cut from an offcut:\n${out}")
endif()
