# The app's font, Raleway (SIL Open Font License), comes from a pinned npm package.

set(KOB_FONT_DIR ${KOB_RESOURCE_DIR}/fonts)

block()
    set(package @expo-google-fonts/raleway@0.4.2)
    set(checksum b14edd97966622c3ecab0ab5e0532b9f8c892d1ea7cc3e391709137bee4e227d)
    set(downloads ${PROJECT_SOURCE_DIR}/build/downloads)
    set(archive ${downloads}/expo-google-fonts-raleway-0.4.2.tgz)

    if(NOT EXISTS ${KOB_FONT_DIR}/LICENSE)
        if(NOT EXISTS ${archive})
            # NOTICE, since the commands show only warnings of the set-up.
            message(NOTICE "Fetching the font: the npm package ${package}, from the npm registry")
            find_program(KOB_NPM npm)
            if(NOT KOB_NPM)
                message(FATAL_ERROR " Cannot fetch the font ${package}: npm is not installed")
            endif()
            file(MAKE_DIRECTORY ${downloads})
            execute_process(COMMAND ${KOB_NPM} pack --loglevel=error --ignore-scripts ${package}
                WORKING_DIRECTORY ${downloads} OUTPUT_QUIET RESULT_VARIABLE failed ERROR_VARIABLE errors)
            if(failed OR NOT EXISTS ${archive})
                # npm explains itself over many lines: the first after its code, errno and syscall says why.
                string(REGEX REPLACE "(^|\n)npm (ERR!|error) (code|errno|syscall) [^\n]*" "" errors "${errors}")
                string(REGEX MATCH "npm (ERR!|error) [^\n]+" reason "${errors}")
                string(REGEX REPLACE "^npm (ERR!|error) +" "" reason "${reason}")
                message(FATAL_ERROR " Cannot fetch the font ${package} with npm: ${reason}")
            endif()
        endif()

        file(SHA256 ${archive} found)
        if(NOT found STREQUAL checksum)
            file(REMOVE ${archive})
            message(FATAL_ERROR " The font ${package} does not match its pinned checksum")
        endif()

        set(faces ${PROJECT_BINARY_DIR}/raleway/package)
        file(ARCHIVE_EXTRACT INPUT ${archive} DESTINATION ${PROJECT_BINARY_DIR}/raleway)
        file(MAKE_DIRECTORY ${KOB_FONT_DIR})
        file(COPY_FILE ${faces}/400Regular/Raleway_400Regular.ttf ${KOB_FONT_DIR}/Raleway-Regular.ttf)
        file(COPY_FILE ${faces}/700Bold/Raleway_700Bold.ttf ${KOB_FONT_DIR}/Raleway-Bold.ttf)
        file(COPY_FILE ${faces}/400Regular_Italic/Raleway_400Regular_Italic.ttf ${KOB_FONT_DIR}/Raleway-Italic.ttf)
        file(COPY_FILE ${faces}/LICENSE_FONT ${KOB_FONT_DIR}/LICENSE)
    endif()
endblock()
