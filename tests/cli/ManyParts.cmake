cmake_minimum_required(VERSION 3.20)
# A parts list of 150 parts, more than the grid's 101 rows: fewest sheets
# plans every piece of it, each of its own part's sizes (as the list says,
# not as the planner says); PROCESS and a layout file refuse it; the job
# file imported from it plans the same, byte for byte.
file(MAKE_DIRECTORY ${WORK})
set(list "${WORK}/many.csv")
set(csv "Name,Qty,Length,Width\n")
foreach(k RANGE 1 150)
    math(EXPR quantity "1 + ${k} % 3")
    math(EXPR length "40 + (${k} * 7) % 160")
    math(EXPR width "30 + (${k} * 11) % 120")
    string(APPEND csv "P${k},${quantity},${length},${width}\n")
    set("wanted_P${k}" "${quantity}")
    set("sizes_P${k}" "${length}x${width}")
endforeach()
file(WRITE ${list} "${csv}")

execute_process(COMMAND ${CLI} process --fewest-sheets ${list}
    OUTPUT_VARIABLE planned ERROR_VARIABLE said RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "process --fewest-sheets exit code ${code}: ${said}")
endif()

# piece,sheet,x,y,x_size,y_size,name
string(REPLACE "\n" ";" lines "${planned}")
list(POP_FRONT lines header)
if(NOT header STREQUAL "piece,sheet,x,y,x_size,y_size,name")
    message(FATAL_ERROR "the CSV's header is ${header}")
endif()
foreach(line IN LISTS lines)
    if(line STREQUAL "")
        continue()
    endif()
    string(REPLACE "," ";" fields "${line}")
    list(GET fields 4 xSize)
    list(GET fields 5 ySize)
    list(GET fields 6 name)
    if(NOT DEFINED "wanted_${name}")
        message(FATAL_ERROR "a piece of no part of the list: ${line}")
    endif()
    if(NOT "${ySize}x${xSize}" STREQUAL "${sizes_${name}}")
        message(FATAL_ERROR "${name} is ${sizes_${name}} mm, placed as ${ySize}x${xSize}")
    endif()
    math(EXPR "placed_${name}" "${placed_${name}} + 1")
endforeach()
foreach(k RANGE 1 150)
    if(NOT "${placed_P${k}}" EQUAL "${wanted_P${k}}")
        message(FATAL_ERROR "P${k}: ${wanted_P${k}} pieces wanted, ${placed_P${k}} placed")
    endif()
endforeach()

execute_process(COMMAND ${CLI} process ${list}
    OUTPUT_VARIABLE ignored ERROR_VARIABLE said RESULT_VARIABLE code)
if(NOT code EQUAL 5 OR NOT said MATCHES "^The plate list has 150 rows; PROCESS lays out at most 101")
    message(FATAL_ERROR "PROCESS of 150 parts: exit code ${code}: ${said}")
endif()
execute_process(COMMAND ${CLI} import ${list} -o ${WORK}/many.kvn
    ERROR_VARIABLE said RESULT_VARIABLE code)
if(code EQUAL 0 OR EXISTS ${WORK}/many.kvn OR NOT said MATCHES "a layout file holds at most 100")
    message(FATAL_ERROR "import into a layout file: exit code ${code}: ${said}")
endif()

file(REMOVE ${WORK}/many.kvj)
execute_process(COMMAND ${CLI} import ${list} --fewest-sheets -o ${WORK}/many.kvj
    ERROR_VARIABLE said RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "import into a job file: exit code ${code}: ${said}")
endif()
execute_process(COMMAND ${CLI} process ${WORK}/many.kvj
    OUTPUT_VARIABLE fromJob ERROR_VARIABLE said RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT fromJob STREQUAL planned)
    message(FATAL_ERROR "the job file planned otherwise (exit code ${code}): ${said}")
endif()
