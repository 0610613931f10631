# orvane_add_test(<name> SOURCES <files...> LIBS <targets...>)
#
# Builds one Qt Test executable and registers it with CTest. Every test runs
# through run-isolated.sh, which gives it a fresh temporary HOME (XDG folders
# inside it, a private XDG_RUNTIME_DIR) and the offscreen Qt platform, so no
# test ever reads or writes the real user's Documents or preferences.
set(ORVANE_ISOLATED_RUNNER ${CMAKE_CURRENT_LIST_DIR}/run-isolated.sh)

function(orvane_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} testsupport Qt6::Test)
    target_compile_definitions(${name} PRIVATE
        ORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        ORVANE_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
    add_test(NAME ${name} COMMAND ${ORVANE_ISOLATED_RUNNER} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()
