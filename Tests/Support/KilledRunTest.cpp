/*
 * Runs the action in one child process after another, each allowed one commit more than the last,
 * until a marker file shows that the action finished. The marker is a file because a child's
 * memory is lost with it.
 */
#include "Tests/Support/KilledRunTest.h"

#include "Tools/Playtest/Driver/ChildProcess.h"
#include "Tools/Playtest/Stress/Disk.h"

namespace disk = playtest::disk;

int cKilledRunTest::KillAtEachCommit(const Play& check, const Play& act)
{
    constexpr char GOT_THROUGH[] = "got through";
    const cTemporaryFolder outcome;
    int commits = 0;
    for (; !outcome.Has(GOT_THROUGH) && !HasFailure(); ++commits)
    {
        SCOPED_TRACE(commits == 0 ? std::string("before any kill")
                                  : "after a kill before commit " + std::to_string(commits - 1));
        RunGameAndKill([&](playtest::Driver& game) {
            check(game);
            if (HasFailure())
                return;
            // Armed only after the check, so that commits made while loading or checking are not
            // counted.
            disk::killBeforeCommit(commits);
            act(game);
            outcome.Write(GOT_THROUGH, "");
        });
        EXPECT_TRUE(disk::isSaveIntact(_Options.dataFolder));
    }
    if (HasFailure())
        return commits - 1;
    SCOPED_TRACE("after the run that got through");
    RunGame(check);
    // With two commits in the action, runs 0 and 1 are killed and run 2 gets through. The counter
    // then stands at 3, so 2 is returned.
    return commits - 1;
}
