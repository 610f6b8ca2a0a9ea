#pragma once

#include "Tools/Pack/ContentError.h"

#include <map>
#include <string>
#include <vector>

namespace Pack
{

/// What one job last made, and the digest of what it was made from; that is empty when the job must run again.
struct sLedgerEntry
{
    std::string fingerprint;
    std::vector<std::string> outputs;
};

/// What pack remembers between runs, by job.
using Ledger = std::map<std::string, sLedgerEntry>;

Ledger LoadLedger(const Path& file);
void SaveLedger(const Path& file, const Ledger& ledger);

}
