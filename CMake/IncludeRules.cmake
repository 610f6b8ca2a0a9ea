# Fails on an include that runs upwards. Run as: cmake -DROOT=REPOSITORY -P IncludeRules.cmake
cmake_minimum_required(VERSION 3.25)

# From the ground up, each floor as a pattern for its folders.
set(floors
    "Engine"
    "Library"
    "Classes/Data"
    "Classes/(Misc|Command|Script)"
    "Classes/BattleSystem"
    "Classes/(MainMenuSystem|Console)"
    "Classes/GameSystem"
    "Shell"
    "Tools"
    "Tests")

# The root object, its services and the command queue serve the whole game, so its .cpp files, though never its
# headers, may call them. The rest of the top floor (its states, loading, the store's own parts) stays above.
set(service_headers
    GameSystem ApplicationDelegate Flow/FlowControlSystem Sound/SoundManager Platform/Platform Platform/Analyzer
    Store/Store IAPUIManager/IAPUIManager Network/[A-Za-z0-9]+)
list(JOIN service_headers "|" services)
set(game_services "^Classes/(GameSystem/(${services})\\.h|Command/)")

# The description of a battle's goal may name a unit, and the widgets show units, some on the battle's clock.
set(unit_showing_files "^Classes/(Data/BattleRewardData|Misc/.*)\\.cpp$")
set(unit_headers "^Classes/BattleSystem/Battle(Character|Scheduler)")

function(find_floor path result)
    set(height 0)
    foreach(floor IN LISTS floors)
        if(path MATCHES "^${floor}/")
            set(${result} ${height} PARENT_SCOPE)
            return()
        endif()
        math(EXPR height "${height} + 1")
    endforeach()
    set(${result} -1 PARENT_SCOPE)
endfunction()

function(check_includes file)
    find_floor(${file} own_floor)
    file(STRINGS ${ROOT}/${file} lines REGEX "^#include (\"|<SDL)")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^#include .([^\">]*).*" "\\1" header "${line}")
        find_floor(${header} floor)
        if(file MATCHES "^Classes/.*\\.cpp$" AND header MATCHES ${game_services})
            continue()
        elseif(file MATCHES ${unit_showing_files} AND header MATCHES ${unit_headers})
            continue()
        elseif(floor GREATER own_floor)
            message(SEND_ERROR "${file}: the include of ${header} runs upwards")
        elseif(file MATCHES "^(Classes|Library)/" AND header MATCHES "^SDL")
            message(SEND_ERROR "${file}: only the engine and the shell may include ${header}")
        endif()
    endforeach()
endfunction()

foreach(folder Engine Library Classes Shell Tools)
    file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    foreach(file IN LISTS files)
        check_includes(${file})
    endforeach()
endforeach()
