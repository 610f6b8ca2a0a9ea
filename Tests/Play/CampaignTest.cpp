/*
 * Runs the built playtest program's campaign with a fixed seed and requires exit code 0 and nine
 * cleared levels.
 */
#include "Tests/Support/Program.h"

#include <gmock/gmock.h>

TEST(Campaign, CanBeFinishedFromAFreshSaveWithoutGems)
{
    const sProgramResult result = RunProgram({BuiltProgram("playtest"), "campaign", "--seed", "1"});
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_THAT(result.Output, testing::HasSubstr("9 levels cleared"));
}
