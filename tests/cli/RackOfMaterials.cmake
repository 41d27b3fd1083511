# Two jobs in a row on a rack of two materials whose bought boards share the
# name "full". Job 1 takes one board of each material and puts an offcut of
# each on. In job 2 the oak shelf is cut from the oak offcut, and the HDF
# panel, which fits only the oak offcut among the offcuts, from a bought HDF
# board: no material is cut from another's offcut.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/rack.csv "name,quantity,length,width,cost,material\n"
                            "full,3,2800,2070,95,Oak 19\nfull,2,2440,1220,14,HDF 3\n")
file(WRITE ${WORK}/cabinet.csv "Name,Qty,Length,Width,Material\n"
                               "Side,1,2800,1200,Oak 19\nBack,1,1200,1220,HDF 3\n")
file(WRITE ${WORK}/shelf.csv "Name,Qty,Length,Width,Material\n"
                             "Shelf,1,800,600,Oak 19\nPanel,1,2000,800,HDF 3\n")

function(run what)
    execute_process(COMMAND ${CLI} process --kerf 4 --min-offcut 300x200 ${ARGN}
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "${what}: exit code ${code}\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

set(from "from cabinet.csv on [-0-9]+")
run("job 1" --stock ${WORK}/rack.csv --rack-out ${WORK}/rack-1.csv ${WORK}/cabinet.csv)
file(READ ${WORK}/rack-1.csv rack1)
if(NOT rack1 MATCHES "^name,quantity,length,width,cost,material,kind\n" OR
   NOT rack1 MATCHES "\nfull,2,2800,2070,95,Oak 19,\nfull,1,2440,1220,14,HDF 3,\n" OR
   NOT rack1 MATCHES "\noffcut 1-1 of sheet 1 [(]2800x2070[)] ${from},1,2800,866,0,Oak 19,offcut\n" OR
   NOT rack1 MATCHES "\noffcut 2-1 of sheet 2 [(]2440x1220[)] ${from},1,1236,1220,0,HDF 3,offcut\n")
    message(FATAL_ERROR "job 1's rack:\n${rack1}")
endif()

run("job 2" --stock ${WORK}/rack-1.csv --rack-out ${WORK}/rack-2.csv ${WORK}/shelf.csv)
if(NOT out MATCHES ",Shelf,offcut 1-1 of sheet 1 [(]2800x2070[)] ${from},Oak 19\n" OR
   NOT out MATCHES ",Panel,full,HDF 3\n")
    message(FATAL_ERROR "job 2's layout:\n${out}")
endif()
file(READ ${WORK}/rack-2.csv rack2)
if(rack2 MATCHES ",HDF 3,\n" OR rack2 MATCHES "offcut 1-1 of sheet 1 [(]2800x2070[)]" OR
   NOT rack2 MATCHES "\noffcut 2-1 of sheet 2 [(]2440x1220[)] ${from},1,1236,1220,0,HDF 3,offcut\n")
    message(FATAL_ERROR "job 2's rack:\n${rack2}")
endif()
