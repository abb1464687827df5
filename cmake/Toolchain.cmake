# How everything is compiled and where it goes.

option(KOB_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(KOB_THREAD_SANITIZER "Build with the thread sanitizer, and only the tests of work on other threads" OFF)
option(KOB_TESTS "Build the tests" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The programs find their pictures and fonts here, relative to themselves.
set(KOB_RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/kob)

# Designated initializers that leave members at their defaults are the house style.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
add_compile_definitions(QT_NO_KEYWORDS)

if(KOB_SANITIZE)
    set(KOB_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
elseif(KOB_THREAD_SANITIZER)
    set(KOB_SANITIZERS -fsanitize=thread -fno-omit-frame-pointer)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
