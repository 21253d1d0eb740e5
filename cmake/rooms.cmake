# A room is a folder with a target of its own. Headers are included by their path from the project's
# root, but the root is on no include path: each room publishes a folder that holds only a link to
# itself. Including a room that the target does not link therefore fails to compile.

function(orvik_publish_headers target scope)
    file(RELATIVE_PATH room ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET room PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${room} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()

# CMake does not run moc again when a sub-folder adds a source to the target, unless told so.
function(orvik_rescan_qt_sources target)
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
endfunction()

# orvik_forms(<target> <folder>)
#
# Compiles each form NAME.ui of the folder to the header ui_NAME.h. AUTOUIC is of no use here: Ninja learns
# that it has rewritten a header only in the build after.
function(orvik_forms target folder)
    cmake_path(ABSOLUTE_PATH folder)
    file(GLOB forms CONFIGURE_DEPENDS ${folder}/*.ui)
    qt_wrap_ui(headers ${forms})
    target_sources(${target} PRIVATE ${headers})
    target_include_directories(${target} BEFORE PRIVATE ${CMAKE_CURRENT_BINARY_DIR})

    # What AUTOUIC has left in an older build folder would be found first.
    file(GLOB stale ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include/ui_*.h)
    if(stale)
        file(REMOVE ${stale})
    endif()
endfunction()

# orvik_library_room(<name> [ROOMS <name>...] [PUBLIC <library>...] [PRIVATE <library>...])
#
# A room of Corvu_R. Its sources go to the target corvu_<name>; programs link Corvu::<name>.
function(orvik_library_room name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ROOMS;PUBLIC;PRIVATE")
    list(TRANSFORM arg_ROOMS REPLACE "(.+)" "corvu_\\1_api")

    add_library(corvu_${name}_api INTERFACE)
    orvik_publish_headers(corvu_${name}_api INTERFACE)
    target_link_libraries(corvu_${name}_api INTERFACE ${arg_ROOMS} ${arg_PUBLIC})

    add_library(corvu_${name} OBJECT)
    orvik_rescan_qt_sources(corvu_${name})
    target_link_libraries(corvu_${name} PRIVATE corvu_${name}_api ${arg_PRIVATE})
    target_link_libraries(Corvu_R PRIVATE corvu_${name})

    add_library(corvu_${name}_use INTERFACE)
    target_link_libraries(corvu_${name}_use INTERFACE corvu_${name}_api Corvu_R)
    add_library(Corvu::${name} ALIAS corvu_${name}_use)
endfunction()

# orvik_room(<target> [PUBLIC <library>...] [PRIVATE <library>...])
#
# A room of a program: a static library.
function(orvik_room target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
    add_library(${target} STATIC)
    orvik_rescan_qt_sources(${target})
    orvik_publish_headers(${target} PUBLIC)
    target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# orvik_program(<name> SOURCES <file>... LIBRARIES <library>...)
#
# One of the delivered programs. They lie side by side, which is how the workbench finds the solvers.
function(orvik_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${ORVIK_PROGRAM_DIR}
        INSTALL_RPATH $ORIGIN)
    add_dependencies(programs ${name})
    install(TARGETS ${name} RUNTIME DESTINATION ${ORVIK_INSTALL_DIR})
endfunction()
