# Targets of one host version V:
#   achost-acV          the stand-in host (shared library the bundle and the tools link against)
#   achost-testing-acV  what tests use to set up and inspect the host project
#   corvane-code-acV    the add-on's code as objects, shared by the bundle and the tests
#   corvane-acV         the loadable bundle, in its own folder acV/ with its resource file
#                       corvane-acV.rsrc.xml beside it
#   corvane-host-acV    the program that loads a bundle and runs its menu commands
#   corvane-tests-acV   the tests
function(corvane_add_version V)
    set(def HOST_VERSION=${V})

    add_library(achost-ac${V} SHARED ${HOST_SOURCES})
    # One include root, the repository ("src/...", "host/src/...", "tests/..."), beside the host's
    # own headers, which the add-on includes under their names as from the host's development kit.
    target_include_directories(achost-ac${V} PUBLIC ${PROJECT_SOURCE_DIR}/host/include ${PROJECT_SOURCE_DIR})
    target_compile_definitions(achost-ac${V} PUBLIC ${def})
    target_compile_options(achost-ac${V} PRIVATE ${CORVANE_WARNINGS})
    target_link_libraries(achost-ac${V} PUBLIC corvane_deps PRIVATE PkgConfig::DIALOG_DRAWING)

    add_library(corvane-code-ac${V} OBJECT ${ADDON_SOURCES})
    target_compile_options(corvane-code-ac${V} PRIVATE ${CORVANE_WARNINGS})
    # The add-on's version is the project's, written once in CMakeLists.txt.
    target_compile_definitions(corvane-code-ac${V} PRIVATE CORVANE_ADDON_VERSION="${PROJECT_VERSION}")
    target_link_libraries(corvane-code-ac${V} PUBLIC achost-ac${V})

    # The bundle: the add-on's code and the development kit's glue (host/addon). Its own symbols
    # bind inside it, so a program that links the add-on's code too can still load it.
    set(bundle_dir ${CMAKE_BINARY_DIR}/ac${V})
    add_library(corvane-ac${V} MODULE $<TARGET_OBJECTS:corvane-code-ac${V}> ${HOST_ADDON_SOURCES})
    set_target_properties(corvane-ac${V} PROPERTIES PREFIX "" OUTPUT_NAME corvane-ac${V}
                          LIBRARY_OUTPUT_DIRECTORY ${bundle_dir})
    target_compile_options(corvane-ac${V} PRIVATE ${CORVANE_WARNINGS})
    target_link_libraries(corvane-ac${V} PRIVATE achost-ac${V})
    target_link_options(corvane-ac${V} PRIVATE -Wl,--no-undefined -Wl,-Bsymbolic)

    # The resource file beside the bundle, named after it.
    set(bundle_resources ${bundle_dir}/corvane-ac${V}.rsrc.xml)
    # The icon files the resource file names, relative to it.
    file(GLOB resource_icons CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/icons/*)
    add_custom_command(OUTPUT ${bundle_resources}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/Corvane.rsrc.xml ${bundle_resources}
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/resources/icons ${bundle_dir}/icons
        DEPENDS ${PROJECT_SOURCE_DIR}/resources/Corvane.rsrc.xml ${resource_icons}
        COMMENT "Resources of corvane-ac${V}")
    add_custom_target(corvane-resources-ac${V} DEPENDS ${bundle_resources})
    add_dependencies(corvane-ac${V} corvane-resources-ac${V})

    add_executable(corvane-host-ac${V} ${HOST_APP_SOURCES})
    target_compile_options(corvane-host-ac${V} PRIVATE ${CORVANE_WARNINGS})
    target_link_libraries(corvane-host-ac${V} PRIVATE achost-ac${V})
    add_dependencies(corvane-host-ac${V} corvane-ac${V})

    if(CORVANE_TESTS)
        add_library(achost-testing-ac${V} STATIC ${HOST_TESTING_SOURCES})
        target_compile_options(achost-testing-ac${V} PRIVATE ${CORVANE_WARNINGS})
        target_link_libraries(achost-testing-ac${V} PUBLIC achost-ac${V} GTest::gtest GTest::gmock PkgConfig::DIALOG_DRAWING)
        # Tests run as the add-on of the bundle built for this version (its own location).
        target_compile_definitions(achost-testing-ac${V} PRIVATE CORVANE_BUNDLE_PATH="$<TARGET_FILE:corvane-ac${V}>"
                                   CORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
        add_dependencies(achost-testing-ac${V} corvane-resources-ac${V})

        add_executable(corvane-tests-ac${V} ${TEST_SOURCES} $<TARGET_OBJECTS:corvane-code-ac${V}>)
        target_compile_options(corvane-tests-ac${V} PRIVATE ${CORVANE_WARNINGS})
        target_compile_definitions(corvane-tests-ac${V} PRIVATE
            CORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
            CORVANE_BUNDLE_PATH="$<TARGET_FILE:corvane-ac${V}>"
            CORVANE_HOST_APP_PATH="$<TARGET_FILE:corvane-host-ac${V}>")
        target_link_libraries(corvane-tests-ac${V} PRIVATE achost-testing-ac${V} GTest::gtest_main)
        add_dependencies(corvane-tests-ac${V} corvane-ac${V} corvane-host-ac${V})
        gtest_discover_tests(corvane-tests-ac${V} TEST_PREFIX "ac${V}." DISCOVERY_TIMEOUT 60
                             PROPERTIES LABELS "ac${V}" ENVIRONMENT "CORVANE_TEST_TMP=${CMAKE_BINARY_DIR}/testtmp"
                                        # No test reaches the real update server: a closed port here.
                                        ENVIRONMENT_MODIFICATION "CORVANE_UPDATE_SERVER=set:http://127.0.0.1:1/")

        find_package(benchmark QUIET)
        if(CORVANE_BENCH AND benchmark_FOUND AND BENCH_SOURCES AND V STREQUAL "24" AND NOT CORVANE_SANITIZE)
            add_executable(corvane-bench ${BENCH_SOURCES} $<TARGET_OBJECTS:corvane-code-ac${V}>)
            target_link_libraries(corvane-bench PRIVATE achost-testing-ac${V} benchmark::benchmark)
            # The preparation runs as the add-on of the bundle (its resources) over generated data.
            target_compile_definitions(corvane-bench PRIVATE CORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                       CORVANE_BUNDLE_PATH="$<TARGET_FILE:corvane-ac${V}>")
            add_dependencies(corvane-bench corvane-ac${V})
        endif()
    endif()
endfunction()
