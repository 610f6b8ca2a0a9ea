# The system libraries, each as a target system::NAME. Their Debian packages are listed in CMake/Packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Only include paths and libraries are taken: a library's own compiler flags would void the precompiled header.
function(tarvo_system_library name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    add_library(system::${name} INTERFACE IMPORTED)
    target_include_directories(system::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(system::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

tarvo_system_library(sqlcipher sqlcipher)
tarvo_system_library(crypto libcrypto)
tarvo_system_library(lua lua5.1-c++)
tarvo_system_library(sdl sdl2)
tarvo_system_library(media SDL2_image SDL2_ttf SDL2_mixer)
tarvo_system_library(gles glesv2)
tarvo_system_library(curl libcurl)
tarvo_system_library(httplib cpp-httplib)
# These decide the layout of its classes, so they must be those that the library was built with.
target_compile_options(system::httplib INTERFACE ${httplib_CFLAGS_OTHER})
tarvo_system_library(zlib zlib)

find_package(Java REQUIRED COMPONENTS Development)
file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
cmake_path(SET TARVO_JAVA_HOME NORMALIZE ${javac}/../..)
add_library(system::jni INTERFACE IMPORTED)
target_include_directories(system::jni INTERFACE ${TARVO_JAVA_HOME}include ${TARVO_JAVA_HOME}include/linux)
