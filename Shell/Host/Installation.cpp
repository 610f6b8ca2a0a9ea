/*
 * Finds the program's parts by asking the kernel for the executable, the loader for the mapped
 * library and the environment for the JDK, afresh at each call.
 */
#include "Shell/Host/Installation.h"

#include "Shell/Host/BuildSettings.h"
#include "Shell/Host/Environment.h"

#include <dlfcn.h>
#include <link.h>

namespace shell
{

std::filesystem::path programFolder()
{
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

std::filesystem::path gameLibrary()
{
    // RTLD_NOLOAD finds only a library that is already mapped, and its handle counts as a
    // reference. The path is copied before dlclose gives that reference back.
    void* game = dlopen("libtarvo.so", RTLD_LAZY | RTLD_NOLOAD);
    link_map* mapped = nullptr;
    if (!game || dlinfo(game, RTLD_DI_LINKMAP, &mapped) != 0)
        throw std::runtime_error(std::string("the game's library is not loaded: ") + dlerror());
    const std::filesystem::path path = mapped->l_name;
    dlclose(game);
    return path;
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
