# cmake -P CheckLayers.cmake with FOLDER, BENEATH (the folders below it, ;-separated), ALL (every folder of
# src/), SOURCES and STAMP: fails when a file of FOLDER includes a header of a folder that is not beneath it.
cmake_minimum_required(VERSION 3.25)


foreach(source IN LISTS SOURCES)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
    foreach(line IN LISTS includes)
        string(REGEX MATCH "\"([a-z_]+)/[^\"]*\"" header "${line}")
        set(folder ${CMAKE_MATCH_1})
        if(folder IN_LIST ALL AND NOT folder STREQUAL FOLDER AND NOT folder IN_LIST BENEATH)
            cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${ROOT} OUTPUT_VARIABLE shown)
            list(JOIN BENEATH "/, " lower)
            if(lower STREQUAL "")
                set(lower "none")
            else()
                set(lower "${lower}/")
            endif()
            message(FATAL_ERROR " ${shown} includes ${header}: a folder of src/ includes only from the layers "
                "beneath it, and those of ${FOLDER}/ are ${lower} (docs/architecture.md)")
        endif()
    endforeach()
endforeach()
file(TOUCH ${STAMP})
