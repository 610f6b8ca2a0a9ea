/*
 * Keeps the output of a job apart from the game's resources until the job has finished. Actions
 * write to a staged or a scratch folder, and Publish moves only the staged files.
 */
#include "Tools/Pack/Plan.h"

namespace Pack
{
namespace
{

Path WithFolderMade(const Path& file)
{
    std::filesystem::create_directories(file.parent_path());
    return file;
}

}

cOutputs::cOutputs(const Path& workFolder) : _Staged(workFolder / "staged"), _Scratch(workFolder / "scratch") {}

void cOutputs::Write(const Path& name, std::string_view bytes) const
{
    WriteFile(_Staged / name, bytes);
}

Path cOutputs::PathOf(const Path& name) const
{
    return WithFolderMade(_Staged / name);
}

Path cOutputs::ScratchPathOf(const Path& name) const
{
    return WithFolderMade(_Scratch / name);
}

std::vector<std::string> cOutputs::Publish(const Path& resourceFolder) const
{
    std::vector<std::string> names;
    for (const Path& file : FindFiles(_Staged))
    {
        const Path name = file.lexically_relative(_Staged);
        // This replaces an older file of the same name. A rename cannot cross file systems, so the
        // work folder has to share one with the resources.
        std::filesystem::rename(file, WithFolderMade(resourceFolder / name));
        names.push_back(name);
    }
    return names;
}

void cPlan::AddForEachFile(const Path& folder, std::string_view extension, const FileAction& action)
{
    for (const Path& source : FindFiles(Source(folder), extension))
    {
        const Path name = source.lexically_relative(Source(folder));
        // The source and the name are bound now, and the outputs are passed when the job runs.
        Add({folder / name, {source}, std::bind_front(action, source, name)});
    }
}

}
