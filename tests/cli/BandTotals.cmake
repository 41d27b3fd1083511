# The band totals of --bands-out, worked out by hand from cabinet-bands.csv:
# White 0.8 (the x marks) on the side panels' L1, W1 and W2,
# 2 x (720 + 30 + 2 x (560 + 30)) = 3860 mm, 3.860 m x 0.45 = 1.74; Oak 2 on
# the shelves' L1, 3 x (560 + 40) = 1800 mm, and all round the top,
# 2 x (1000 + 40) + 2 x (600 + 40) = 3360 mm: 5.160 m x 1.20 = 6.19. At
# finished sizes the top is cut 4 mm smaller each way (596 x 996) and a side
# panel's 720 less 1.6 rounds up to 719.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CLI} process --bands ${DATA}/bands.csv --finished-sizes
                        --bands-out ${WORK}/totals.csv ${DATA}/cabinet-bands.csv
    OUTPUT_VARIABLE layout ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "process exit code ${code}: ${err}")
endif()
file(READ ${WORK}/totals.csv totals)
set(expected "band,edges,length_m,cost\nWhite 0.8,6,3.860,1.74\nOak 2,7,5.160,6.19\n")
if(NOT totals STREQUAL expected)
    message(FATAL_ERROR "the band totals are\n${totals}\nnot\n${expected}")
endif()
foreach(line "0,1,0,0,596,996,Top,fixed" ",560,719,Side panel,fixed" ",398,560,Shelf,free")
    string(FIND "${layout}" "${line}" at)
    if(at LESS 0)
        message(FATAL_ERROR "the layout lacks \"${line}\":\n${layout}")
    endif()
endforeach()
