# The three kinds of target. Each takes every .cpp file of its folder, so a new file needs no listing.

set(KOB_COMMON_HEADERS
    <algorithm> <chrono> <functional> <map> <memory> <optional> <span> <vector>
    <QDateTime> <QJsonArray> <QJsonObject> <QRectF> <QString> <QUrl>)

# Precompiles headers once, for every target that names `name` as its PCH.
function(kob_precompile name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(${name} PRIVATE Qt6::Core)
    target_compile_options(${name} PRIVATE ${KOB_SANITIZERS})
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

kob_precompile(kob_pch ${KOB_COMMON_HEADERS})
if(KOB_TESTS)
    kob_precompile(kob_test_pch ${KOB_COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
    target_link_libraries(kob_test_pch PRIVATE GTest::gmock)
endif()

function(kob_configure target pch)
    target_link_libraries(${target} PUBLIC Qt6::Core)
    target_compile_options(${target} PRIVATE ${KOB_SANITIZERS})
    target_link_options(${target} PRIVATE ${KOB_SANITIZERS})
    target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

function(kob_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# The layers: a library's folder may include the headers of the libraries that it links, directly or not, and
# of no other folder of src/. The build checks every include of the folder, headers too, before compiling it.
function(kob_check_layers folder)
    set(beneath)
    foreach(library IN LISTS ARGN)
        if(library MATCHES "^kob_(.+)$")
            get_property(below GLOBAL PROPERTY KOB_BENEATH_${CMAKE_MATCH_1})
            list(APPEND beneath ${CMAKE_MATCH_1} ${below})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES beneath)
    set_property(GLOBAL PROPERTY KOB_BENEATH_${folder} ${beneath})

    file(GLOB all LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/layers/${folder}.checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} "-DBENEATH=${beneath}" "-DALL=${all}" "-DSOURCES=${files}"
            -DROOT=${PROJECT_SOURCE_DIR} -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
        COMMENT "Checking the includes of ${folder}/ against the layers" VERBATIM)
    add_custom_target(kob_${folder}_layers DEPENDS ${stamp})
    add_dependencies(kob_${folder} kob_${folder}_layers)
endfunction()

# kob_library(folder [PUBLIC lib...] [PRIVATE lib...]): the library kob_<folder>, whose headers are
# included as "<folder>/name.h".
function(kob_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 link "" "" "PUBLIC;PRIVATE")
    kob_sources(sources ${folder})
    add_library(kob_${folder} STATIC ${sources})
    target_include_directories(kob_${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(kob_${folder} PUBLIC ${link_PUBLIC} PRIVATE ${link_PRIVATE})
    kob_configure(kob_${folder} kob_pch)
    kob_check_layers(${folder} ${link_PUBLIC} ${link_PRIVATE})
endfunction()

# kob_program(name folder lib...): the program made of <folder>/main.cpp.
function(kob_program name folder)
    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    kob_configure(${name} kob_pch)
endfunction()

# Under the thread sanitizer, `kob_thread_tests` builds only the test programs that hold a suite of work done
# on other threads: by convention, one whose name ends in OffThread.
if(KOB_THREAD_SANITIZER)
    add_custom_target(kob_thread_tests)
endif()

function(kob_has_off_thread_suite result)
    set(${result} FALSE PARENT_SCOPE)
    foreach(source ${ARGN})
        file(STRINGS ${source} suites REGEX "^TEST(_F|_P)?\\([A-Za-z0-9_]*OffThread,")
        if(suites)
            set(${result} TRUE PARENT_SCOPE)
        endif()
    endforeach()
endfunction()

# kob_tests(folder lib...): the program <folder>_tests. CTest runs each case in a process of its own.
function(kob_tests folder)
    kob_sources(sources ${folder})
    add_executable(${folder}_tests ${sources})
    target_include_directories(${folder}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock)
    kob_configure(${folder}_tests kob_test_pch)
    if(KOB_THREAD_SANITIZER)
        kob_has_off_thread_suite(wanted ${sources})
        if(NOT wanted)
            set_target_properties(${folder}_tests PROPERTIES EXCLUDE_FROM_ALL ON)
            return()
        endif()
        add_dependencies(kob_thread_tests ${folder}_tests)
    endif()
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
