# orvane_add_test(<name> [XVFB] SOURCES <files...> LIBS <targets...>)
#
# Builds one Qt Test executable and registers it with CTest. Every test runs
# through run-isolated.sh, which gives it a fresh temporary HOME (XDG folders
# inside it, a private XDG_RUNTIME_DIR) and the offscreen Qt platform, so no
# test ever reads or writes the real user's Documents or preferences.
#
# XVFB: the test runs on its own virtual X display with Qt's xcb platform
# instead (run-xvfb.sh), for what only a real display shows: painting, window
# exposure, screen grabs.
set(ORVANE_ISOLATED_RUNNER ${CMAKE_CURRENT_LIST_DIR}/run-isolated.sh)
set(ORVANE_XVFB_RUNNER ${CMAKE_CURRENT_LIST_DIR}/run-xvfb.sh)

function(orvane_add_test name)
    cmake_parse_arguments(ARG "XVFB" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} testsupport Qt6::Test)
    target_compile_definitions(${name} PRIVATE
        ORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        ORVANE_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
    if(ARG_XVFB)
        add_test(NAME ${name} COMMAND ${ORVANE_ISOLATED_RUNNER} ${ORVANE_XVFB_RUNNER} $<TARGET_FILE:${name}>)
    else()
        add_test(NAME ${name} COMMAND ${ORVANE_ISOLATED_RUNNER} $<TARGET_FILE:${name}>)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()
