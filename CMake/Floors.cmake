# The game library, floor by floor from the ground up. A floor sees only the system libraries that it names.

# tarvo_floor(NAME FOLDER... [EXCLUDE REGEX] [USES LIBRARY...])
function(tarvo_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
    add_library(${name} OBJECT)
    tarvo_sources(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_link_libraries(game PRIVATE ${name})
endfunction()

add_library(game SHARED)
set_target_properties(game PROPERTIES OUTPUT_NAME tarvo)
target_link_options(game PRIVATE LINKER:--no-undefined)

# The engine's core, its layout format and QVLib need no display, so the pack tool links them by themselves.
tarvo_floor(engine_core Engine/Core)
tarvo_floor(layout_format Engine/Layout/Format)
tarvo_floor(engine Engine EXCLUDE "/Engine/(Core|Layout/Format)/"
    USES system::sdl system::media system::gles system::curl system::zlib system::lua system::jni Threads::Threads)
tarvo_floor(qvlib Library/QVLib EXCLUDE /QVLib/Gesture/ USES system::sqlcipher system::crypto)
tarvo_floor(library Library/QVLib/Gesture Library/FTC Library/Extension)
tarvo_floor(data Classes/Data)
tarvo_floor(widgets Classes/Misc Classes/Command Classes/Script USES system::lua)
tarvo_floor(battle Classes/BattleSystem USES system::lua)
tarvo_floor(screens Classes/MainMenuSystem Classes/Console USES system::lua)
tarvo_floor(application Classes/GameSystem USES system::lua system::jni system::crypto)

add_custom_target(include_rules
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/IncludeRules.cmake
    COMMENT "Checking that includes run downwards"
    VERBATIM)
add_dependencies(game include_rules)
