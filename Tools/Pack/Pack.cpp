/*
 * Drives a whole packing run. Each kind fills a plan of its own, and the runner takes its jobs
 * together with the recipe that decides whether they are out of date. The layouts and tables are
 * checked after the run, and their faults join the same report.
 */
#include "Tools/Pack/Pack.h"

#include "Generated/Settings.h"
#include "Tools/Pack/Kinds.h"
#include "Tools/Pack/LayoutCheck.h"
#include "Tools/Pack/TableCheck.h"

namespace Pack
{
namespace
{

/// The keys and the source code of a kind, so that a change to either repacks it, and merely relinking pack does not.
std::string GetRecipe(std::string_view kind)
{
    std::string recipe = std::string(Settings::ContentKey) + Settings::ContentIV + Settings::DatabasePassPhrase;
    const Path sources = TARVO_PACK_SOURCES;
    for (const Path& file : FindFiles(sources))
    {
        const std::string name = file.lexically_relative(sources);
        // A .cpp file directly in the folder counts for all kinds. A file below Kinds counts when
        // its path starts with the kind's name, whatever its extension.
        const bool isShared = file.parent_path() == sources && file.extension() == ".cpp";
        if (isShared || name.starts_with("Kinds/" + std::string(kind)))
        {
            recipe += ReadFile(file);
        }
    }
    return recipe;
}

}

sReport PackContent(const Path& contentFolder, const Path& resourceFolder)
{
    try
    {
        cRunner runner(resourceFolder);
        for (const sKind& kind : Kinds)
        {
            cPlan plan(contentFolder);
            kind.addJobs(plan);
            runner.Add(kind.name, plan.GetJobs(), GetRecipe(kind.name));
        }
        sReport report = runner.Run();
        // The checks look for packed files, so after a failed job they would also complain of what
        // that job did not make.
        if (report.errors.empty())
        {
            report.errors = CheckLayouts(contentFolder, resourceFolder);
            report.errors.merge(CheckTables(contentFolder, resourceFolder));
        }
        return report;
    }
    catch (const std::exception& error)
    {
        return {.errors = {error.what()}};
    }
}

}
