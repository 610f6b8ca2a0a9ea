#pragma once

#include "Tools/Pack/Ledger.h"
#include "Tools/Pack/Plan.h"

#include <set>
#include <string>
#include <vector>

namespace Pack
{

/// How a run went.
struct sReport
{
    std::size_t jobCount = 0;
    std::size_t redoneCount = 0;
    std::set<std::string> errors;
};

/// Runs, side by side, the jobs whose inputs have changed, and removes what no job makes any more.
class cRunner
{
public:
    /// The ledger and the unfinished files are kept beside the folder, in FOLDER.work.
    explicit cRunner(const Path& resourceFolder);

    /// The recipe stands for the code of these jobs: when it differs from the last run's, they all run again.
    void Add(const std::string& kind, const std::vector<sJob>& jobs, const std::string& recipe);
    sReport Run();

private:
    struct sTask
    {
        sJob job;
        std::string recipe;
        sLedgerEntry entry;
        std::string newFingerprint;
        std::string error;
    };

    void Examine(sTask& task) const;
    void Perform(sTask& task, const Path& workFolder) const;
    void RefuseSharedOutputs();
    void RemoveStaleOutputs() const;
    Ledger GetLedger() const;

    Path _ResourceFolder;
    Path _WorkFolder;
    Path _LedgerFile;
    Ledger _OldLedger;
    std::vector<sTask> _Tasks;
};

}
