/*
 * Writes the ledger as lines of quoted fields and reads it back. Both functions depend on the same
 * order of fields, so a change to one needs the same change in the other.
 */
#include "Tools/Pack/Ledger.h"

#include "Tools/Pack/Files.h"

#include <fstream>
#include <iomanip>
#include <sstream>

// A line for each job: its name, its fingerprint and its outputs, each in quotes.
namespace Pack
{

Ledger LoadLedger(const Path& file)
{
    Ledger ledger;
    // A missing file yields no lines and so an empty ledger, which makes all jobs run.
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);)
    {
        std::istringstream fields(line);
        std::string job;
        fields >> std::quoted(job);
        sLedgerEntry& entry = ledger[job];
        fields >> std::quoted(entry.fingerprint);
        for (std::string output; fields >> std::quoted(output);)
        {
            entry.outputs.push_back(output);
        }
    }
    return ledger;
}

void SaveLedger(const Path& file, const Ledger& ledger)
{
    std::ostringstream text;
    for (const auto& [job, entry] : ledger)
    {
        // An empty fingerprint is still written, as "", or the first output would be read in its
        // place.
        text << std::quoted(job) << ' ' << std::quoted(entry.fingerprint);
        for (const std::string& output : entry.outputs)
        {
            text << ' ' << std::quoted(output);
        }
        text << '\n';
    }

    // The rename puts the finished draft in place of the old ledger, so a run that stops while
    // writing leaves the old one whole.
    const Path draft = file.string() + ".new";
    WriteFile(draft, text.str());
    std::filesystem::rename(draft, file);
}

}
