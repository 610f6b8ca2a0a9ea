#include "Tests/Support/KilledRunTest.h"

#include "Tools/Playtest/Driver/ChildProcess.h"
#include "Tools/Playtest/Stress/Disk.h"

#include <optional>
#include <sqlite3.h>

namespace
{

namespace disk = playtest::disk;

using Unlink = int (*)(const char*);

Unlink unlinkFile = nullptr;
std::optional<int> commitsBeforeKill;

/// A transaction commits when SQLite deletes its journal; until then, the next start rolls it back.
int unlinkOrKill(const char* path)
{
    if (std::string_view(path).ends_with("-journal") && commitsBeforeKill && (*commitsBeforeKill)-- == 0)
        playtest::killThisProcess();
    return unlinkFile(path);
}

void killBeforeCommit(int commits)
{
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    unlinkFile = reinterpret_cast<Unlink>(files->xGetSystemCall(files, "unlink"));
    files->xSetSystemCall(files, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(unlinkOrKill));
    commitsBeforeKill = commits;
}

}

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
            killBeforeCommit(commits);
            act(game);
            outcome.Write(GOT_THROUGH, "");
        });
        EXPECT_TRUE(disk::isSaveIntact(_Options.dataFolder));
    }
    if (HasFailure())
        return commits - 1;
    SCOPED_TRACE("after the run that got through");
    RunGame(check);
    return commits - 1;
}
