# Helpers shared by every layer.
#
# qor_add_library(NAME SOURCES src... [LIBS lib...])
#   One static library from the listed sources.
#
# qor_add_qml_library(NAME URI uri SOURCES src... [QML_FILES layout.ui.qml...] [LIBS lib...] [DEPENDENCIES uri...]
#                     [PLUGIN_LINKED_ELSEWHERE])
#   One static library that is also the backing target of the QML module `uri`: the classes registered with
#   QML_ELEMENT and friends in its headers, and the layouts beside them.
#   - One URI per package, named after its C++ namespace: runtime::ui is "runtime.ui", velmora::components is
#     "com.velmora.components", qor::views is "qor.views", the app's root (namespace qor) is "qor".
#   - A layout is the resource "qrc:/qt/qml/<uri with dots as slashes>/<file>", which
#     runtime::ui::moduleLayoutUrl(uri, file) builds. Layouts are no QML types of the module.
#   - The module's plugin comes with the library, so whatever links the library can import the module. With
#     PLUGIN_LINKED_ELSEWHERE a target above links <NAME>plugin (libraries that link one another in a cycle: a
#     plugin inside the cycle would make its own code generation depend on itself).
#   - A registered class names its base class with its namespace (`class PopUpForm : public
#     velmora::components::OverlayPopUp`): Qt 6.4's type registrar does not resolve an unqualified base, and the
#     type then lacks its base's properties in qmllint.
#
# add_qor_test(NAME SOURCES src... [LIBS lib...] [LABELS label...] [ENVIRONMENT VAR=value...])
#   One QtTest executable registered with CTest, run offscreen with the software renderer (and with the sanitizers'
#   options in a QOR_SANITIZE build, see Sanitizers.cmake).

# Every module's qmldir and qmltypes land in one import folder of the build (qmllint reads it with -I).
set(QT_QML_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/qml")
set(QOR_QML_IMPORT_DIR "${QT_QML_OUTPUT_DIRECTORY}")

function(qor_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/generated")
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

function(qor_add_qml_library name)
    cmake_parse_arguments(ARG "PLUGIN_LINKED_ELSEWHERE" "URI" "SOURCES;QML_FILES;LIBS;DEPENDENCIES" ${ARGN})
    qor_add_library(${name} SOURCES ${ARG_SOURCES} LIBS ${ARG_LIBS})
    # Layouts are loaded by their class, by address; they are no types of the module.
    set_source_files_properties(${ARG_QML_FILES} PROPERTIES QT_QML_SKIP_QMLDIR_ENTRY TRUE)
    qt_add_qml_module(${name}
        URI ${ARG_URI}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        DEPENDENCIES QtQuick ${ARG_DEPENDENCIES}
        QML_FILES ${ARG_QML_FILES})
    # The C++ that qmlcachegen writes for the layouts is Qt's, not ours: it keeps the compiler's warnings out.
    get_target_property(module_sources ${name} SOURCES)
    foreach(source IN LISTS module_sources)
        if(source MATCHES "/\\.rcc/qmlcache/")
            set_source_files_properties("${source}" PROPERTIES COMPILE_OPTIONS "-w")
        endif()
    endforeach()
    # A static module's plugin registers its types; linking the library brings it (and its Q_IMPORT_PLUGIN object).
    # Libraries that link one another in a cycle leave that to a target above them (a plugin in the cycle would
    # make its code generation depend on itself).
    if(NOT ARG_PLUGIN_LINKED_ELSEWHERE)
        target_link_libraries(${name} INTERFACE ${name}plugin)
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
