/*
 * Starts the built program as a child with a chosen environment and options, and checks its exit
 * code and what it prints. Refusals go through expectOneLine, with code 2 for a bad option and 1
 * for something that the machine or the data folder does not offer. Each run has its data home in
 * the fixture's temporary folder, which a test can prepare beforehand.
 */
#include "Shell/Host/DataFolder.h"
#include "Tests/Support/Program.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::StartsWith;

namespace
{

using Words = std::vector<std::string>;

class CommandLine : public testing::Test
{
protected:
    /// Runs from the root folder, with no display unless the environment names one.
    sProgramResult runTarvo(const Words& environment, const Words& options) const
    {
        // env takes the display variables away before it applies the assignments, so a case can
        // put one back, as "DISPLAY=:4711" does. The options have to follow the program's name, or
        // env would read them as its own.
        Words words{"env",
                    "-C/",
                    "-uDISPLAY",
                    "-uWAYLAND_DISPLAY",
                    "-uSDL_VIDEODRIVER",
                    "XDG_DATA_HOME=" + home.GetPath().string()};
        words.insert(words.end(), environment.begin(), environment.end());
        words.push_back(BuiltProgram("tarvo"));
        words.insert(words.end(), options.begin(), options.end());
        return RunProgram(words);
    }

    static void expectOneLine(const sProgramResult& result, int exitCode, const std::string& reason)
    {
        EXPECT_EQ(result.ExitCode, exitCode) << result.Output;
        EXPECT_THAT(result.Output, StartsWith("tarvo: "));
        EXPECT_THAT(result.Output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(result.Output, '\n'), 1) << result.Output;
    }

    cTemporaryFolder home;
};

}

TEST_F(CommandLine, HelpNeedsNoDisplayAndWritesNothing)
{
    const sProgramResult result = runTarvo({}, {"--help"});
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_THAT(result.Output, HasSubstr("--size WxH"));
    // The default data folder is tarvo under XDG_DATA_HOME, so its absence shows that --help ended
    // before the folder was made.
    EXPECT_FALSE(home.Has("tarvo"));
}

TEST_F(CommandLine, BadOptionsAreRefused)
{
    const std::map<Words, std::string> cases{
        {{"--size", "big"}, "not a size"},       {{"--size", "0x0"}, "not a size"},
        {{"--size", "800x600x2"}, "not a size"}, {{"--data"}, "needs a value"},
        {{"--server", "file:///"}, "http://"},   {{"--fast"}, "unknown argument --fast"},
    };
    for (const auto& [options, reason] : cases)
        expectOneLine(runTarvo({}, options), 2, reason);
}

TEST_F(CommandLine, WhatTheMachineLacksIsSaidInOneLine)
{
    expectOneLine(runTarvo({}, {}), 1, "no display");
    expectOneLine(runTarvo({"DISPLAY=:4711"}, {}), 1, "no display");
    expectOneLine(runTarvo({"SDL_VIDEODRIVER=dummy"}, {}), 1, "no OpenGL ES 2");
    expectOneLine(runTarvo({"TARVO_JAVA_HOME=/nowhere"}, {}), 1, "no Java VM");
    // A plain file stands where the parent folder would have to be, so file/saves cannot be
    // created.
    expectOneLine(runTarvo({}, {"--data", home.Write("file", "") + "/saves"}), 1, "cannot use the data folder");
}

TEST_F(CommandLine, ASecondGameOnTheSameFolderIsRefused)
{
    // Has to stay alive during the run, since the refusal depends on this process holding the
    // folder.
    const shell::DataFolder inUse(home.PathOf("tarvo"));
    expectOneLine(runTarvo({}, {}), 1, "already running on " + home.PathOf("tarvo"));
}
