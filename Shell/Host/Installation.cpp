#include "Shell/Host/Installation.h"

#include "Shell/Host/BuildSettings.h"
#include "Shell/Host/Environment.h"

namespace shell
{

std::filesystem::path programFolder()
{
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

std::filesystem::path gameLibrary()
{
    return programFolder() / "libtarvo.so";
}

std::filesystem::path javaClasses()
{
    return programFolder() / "tarvo.jar";
}

std::filesystem::path resourceFolder()
{
    return programFolder().parent_path() / "resources";
}

std::filesystem::path javaHome()
{
    const std::string chosen = environmentValue({"TARVO_JAVA_HOME"});
    return chosen.empty() ? buildJavaHome : chosen;
}

}
