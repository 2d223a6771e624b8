# Helpers shared by every layer.
#
# qor_add_library(NAME DIRS dir... [EXCLUDE regex...] [LIBS lib...])
#   One static library from every .cpp/.h in the given folders (recursively). Every *.qml file found there
#   is compiled into the library's Qt resources under its path from the source root, so a class in
#   framework/components loads "qrc:/framework/components/PopUpForm.ui.qml".
#
# add_qor_test(NAME SOURCES src... [LIBS lib...] [LABELS label...] [ENVIRONMENT VAR=value...])
#   One QtTest executable registered with CTest, run offscreen with the software renderer (and with the sanitizers'
#   options in a QOR_SANITIZE build, see Sanitizers.cmake).

function(qor_add_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;LIBS" ${ARGN})
    set(sources "")
    set(qml "")
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS
             "${CMAKE_SOURCE_DIR}/${dir}/*.cpp" "${CMAKE_SOURCE_DIR}/${dir}/*.h")
        file(GLOB_RECURSE found_qml CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.qml")
        list(APPEND sources ${found})
        list(APPEND qml ${found_qml})
    endforeach()
    foreach(pattern IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${pattern}")
        list(FILTER qml EXCLUDE REGEX "${pattern}")
    endforeach()
    # A layer whose folders hold no source yet still links.
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_stub.cpp")
    if(NOT EXISTS "${stub}")
        file(WRITE "${stub}" "namespace { [[maybe_unused]] int ${name}_stub = 0; }\n")
    endif()
    add_library(${name} STATIC ${sources} ${stub})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/generated")
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    if(qml)
        qt_add_resources(${name} "${name}_layouts" PREFIX "/" BASE "${CMAKE_SOURCE_DIR}" FILES ${qml})
    endif()
endfunction()

function(add_qor_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    if(NOT ARG_LABELS)
        set(ARG_LABELS unit)
    endif()
    set_tests_properties(${name} PROPERTIES
        LABELS "${ARG_LABELS}"
        TIMEOUT 300
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QT_QUICK_CONTROLS_STYLE=Basic;${ARG_ENVIRONMENT}")
    if(QOR_SANITIZER_ENVIRONMENT)
        set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${QOR_SANITIZER_ENVIRONMENT})
    endif()
endfunction()
