#pragma once

#include <filesystem>

/// Where the game's parts lie, found from the running program's own place and never from the working directory.
namespace shell
{

std::filesystem::path programFolder();
/// The game's library as the loader has mapped it into this program, which is linked with it. The Java side loads
/// this very file, since a second copy in the same process would keep state of its own and corrupt the heap at exit.
std::filesystem::path gameLibrary();
std::filesystem::path javaClasses();
std::filesystem::path resourceFolder();
/// TARVO_JAVA_HOME if it is set, or else the JDK that the game was built with.
std::filesystem::path javaHome();

}
