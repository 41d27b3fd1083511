# Two jobs in a row on one rack. Job 1 is cut from the rack and writes the
# rack after it; that rack, checked against job 1's layout, holds the boards
# less those cut and job 1's offcuts. Job 2 is cut from it, from an offcut of
# job 1, and takes that offcut off. The rack is never written over its input,
# and a job file keeps the offcuts of the rack it was imported with.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/rack.csv "name,quantity,length,width,cost,kind\nboard,3,1220,1220,8,\n"
                            "big,,2440,1220,20,\nrest,1,1000,600,0,offcut\n")

function(run what)
    execute_process(COMMAND ${CLI} process ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err
                    RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "${what}: exit code ${code}\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

# How many master plates of the layout CSV `csv` were cut from `board`.
function(sheets_of csv board into)
    string(REPLACE ";" "," rows "${csv}") # a name's semicolon ends no list item
    string(REPLACE "\n" ";" rows "${rows}")
    set(sheets "")
    foreach(row ${rows})
        if(row MATCHES "^[0-9]+,([0-9]+),.*,${board}$")
            list(APPEND sheets ${CMAKE_MATCH_1})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES sheets)
    list(LENGTH sheets count)
    set(${into} ${count} PARENT_SCOPE)
endfunction()

run("job 1" --stock ${WORK}/rack.csv --rack-out ${WORK}/rack-1.csv --min-offcut 300x200
    ${DATA}/parts.csv)
file(READ ${WORK}/rack-1.csv rack1)
foreach(kind "board;3" "rest;1")
    list(GET kind 0 board)
    list(GET kind 1 before)
    sheets_of("${out}" ${board} used)
    math(EXPR left "${before} - ${used}")
    if(left EQUAL 0 AND rack1 MATCHES "\n${board},")
        message(FATAL_ERROR "${board}: all ${before} cut, still on the rack:\n${rack1}")
    elseif(left GREATER 0 AND NOT rack1 MATCHES "\n${board},${left},")
        message(FATAL_ERROR "${board}: ${used} of ${before} cut, ${left} expected:\n${rack1}")
    endif()
endforeach()
if(NOT rack1 MATCHES "^name,quantity,length,width,cost,kind\n" OR
   NOT rack1 MATCHES "\nbig,,2440,1220,20,\n" OR
   NOT rack1 MATCHES "\noffcut 1-1 of sheet 1 [(]1220x1220[)] from parts.csv on [-0-9]+,1,[0-9]+,[0-9]+,0,offcut\n")
    message(FATAL_ERROR "job 1's rack:\n${rack1}")
endif()

file(WRITE ${WORK}/part.csv "quantity,length,width\n1,300,200\n")
run("job 2" --stock ${WORK}/rack-1.csv --rack-out ${WORK}/rack-2.csv --min-offcut 300x200
    ${WORK}/part.csv)
if(NOT out MATCHES ",(offcut [0-9]+-1 of sheet [0-9]+ [(]1220x1220[)] from parts.csv on [-0-9]+)\n$")
    message(FATAL_ERROR "job 2 did not cut from an offcut of job 1:\n${out}")
endif()
set(taken "${CMAKE_MATCH_1}")
file(READ ${WORK}/rack-2.csv rack2)
string(FIND "${rack2}" "${taken}," still)
if(NOT still EQUAL -1 OR NOT rack2 MATCHES "\noffcut 1-1 of sheet 1 [(]1220x610[)] from part.csv on ")
    message(FATAL_ERROR "job 2 cut ${taken}; its rack:\n${rack2}")
endif()

execute_process(COMMAND ${CLI} process --stock ${WORK}/rack-2.csv --rack-out ${WORK}/rack-2.csv
                        --min-offcut 300x200 ${WORK}/part.csv
    OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE code)
file(READ ${WORK}/rack-2.csv again)
if(NOT code EQUAL 9 OR NOT err MATCHES "^Cannot write --rack-out [^\n]*rack-2.csv: it is " OR
   NOT again STREQUAL rack2)
    message(FATAL_ERROR "the rack over its input: exit code ${code}\n${err}")
endif()

execute_process(COMMAND ${CLI} import --stock ${WORK}/rack-1.csv -o ${WORK}/job.kvj ${WORK}/part.csv
    RESULT_VARIABLE code)
file(READ ${WORK}/job.kvj job)
if(NOT code EQUAL 0 OR NOT job MATCHES "\"kind\": \"offcut\",\n[ \t]*\"name\": \"rest\"")
    message(FATAL_ERROR "the job file's rack: exit code ${code}\n${job}")
endif()
run("the job file" --rack-out ${WORK}/rack-job.csv --min-offcut 300x200 ${WORK}/job.kvj)
file(READ ${WORK}/rack-job.csv rackJob)
# The same plan as job 2's, its offcuts named after the job file.
string(REPLACE "from part.csv" "from job.kvj" expected "${rack2}")
if(NOT rackJob STREQUAL expected)
    message(FATAL_ERROR "the job file's rack after:\n${rackJob}\nnot as job 2's:\n${rack2}")
endif()
