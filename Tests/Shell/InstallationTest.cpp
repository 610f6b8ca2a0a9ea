/*
 * Runs a copy of the installed program from a temporary folder, and checks that it maps the
 * library beside it and exits with 0 on SIGTERM. The child's output goes to a file in that folder,
 * which is searched for error reports only after the child has ended.
 */
#include "Shell/Host/Installation.h"
#include "Tests/Shell/VirtualDisplay.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

using testing::HasSubstr;
using testing::Not;

namespace
{

namespace fs = std::filesystem;

/// The files that a player's copy of the game holds: the program, its library and classes, and the resources.
void CopyInstall(const fs::path& to)
{
    fs::create_directories(to / "bin");
    for (const char* file : {"tarvo", "libtarvo.so", "tarvo.jar"})
        fs::copy(shell::programFolder() / file, to / "bin" / file);
    fs::copy(shell::resourceFolder(), to / "resources", fs::copy_options::recursive);
}

/// Every file of the game's library that a process has mapped.
std::set<std::string> MappedGameLibraries(pid_t process)
{
    std::ifstream maps("/proc/" + std::to_string(process) + "/maps");
    // A library has one line for each mapped segment, so the set folds them into a single path.
    std::set<std::string> libraries;
    for (std::string line; std::getline(maps, line);)
    {
        // Nothing before the path in a maps line holds a slash, so the first slash is where the
        // path starts.
        if (line.ends_with("/libtarvo.so"))
            libraries.insert(line.substr(line.find('/')));
    }
    return libraries;
}

}

TEST(Installation, ACopiedFolderRunsOnItsOwnLibraryAndEndsCleanly)
{
    const cTemporaryFolder copy;
    const cTemporaryFolder data;
    CopyInstall(copy.GetPath());
    const int output = open(copy.Write("output", "").c_str(), O_WRONLY | O_CLOEXEC);
    playtest::ChildProcess game = StartProgram({"env", "-C/", "SDL_VIDEODRIVER=offscreen", copy.PathOf("bin/tarvo"),
                                                "--size", "568x384", "--data", data.GetPath()},
                                               output);
    // The child has its own copy of the descriptor by now.
    close(output);

    // A save with content shows that the game's code has run, so its library must be mapped by the
    // time the maps are read.
    EXPECT_TRUE(Eventually([&] { return !data.Read("Data/data.dat").empty(); }));
    EXPECT_THAT(MappedGameLibraries(game.id()), testing::ElementsAre(copy.PathOf("bin/libtarvo.so")));
    game.sendSignal(SIGTERM);
    EXPECT_EQ(game.wait(), 0);
    for (const char* fault : {"Sanitizer", "runtime error", "corrupted"})
        EXPECT_THAT(copy.Read("output"), Not(HasSubstr(fault)));
}
