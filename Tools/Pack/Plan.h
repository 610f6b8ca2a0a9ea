#pragma once

#include "Tools/Pack/Files.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Pack
{

/// Where one job writes. What it wrote joins the game's resources only if the job does not throw.
class cOutputs
{
public:
    explicit cOutputs(const Path& workFolder);

    /// The name is the one that the game loads, as "Script/main.zem" or "HD/UI/icon.png".
    void Write(const Path& name, std::string_view bytes) const;
    /// The same, for a program or a library that writes the file itself.
    Path PathOf(const Path& name) const;
    /// A place for an intermediate file, which is thrown away.
    Path ScratchPathOf(const Path& name) const;

    /// Moves each file into its place and returns their names.
    std::vector<std::string> Publish(const Path& resourceFolder) const;

private:
    Path _Staged;
    Path _Scratch;
};

/// One step of packing. It may run on any thread, and throws a cContentError to refuse its input.
struct sJob
{
    /// Unique among the jobs of its kind; most are named for their source.
    std::string name;
    /// Every file that the action reads: it runs again when the bytes of one have changed.
    std::vector<Path> inputs;
    /// A job that only checks writes nothing.
    std::function<void(const cOutputs&)> action;
};

/// Gathers the jobs of one kind of content.
class cPlan
{
public:
    explicit cPlan(Path contentFolder) : _ContentFolder(std::move(contentFolder)) {}

    /// The path of a file or folder of Content/.
    Path Source(const Path& name) const { return _ContentFolder / name; }

    void Add(sJob job) { _Jobs.push_back(std::move(job)); }

    /// Receives a source and its path below its folder.
    using FileAction = std::function<void(const Path& source, Path name, const cOutputs& outputs)>;

    /// Adds a job for each file below a folder of Content/ that has the extension, or any when it is empty.
    void AddForEachFile(const Path& folder, std::string_view extension, const FileAction& action);

    const std::vector<sJob>& GetJobs() const { return _Jobs; }

private:
    Path _ContentFolder;
    std::vector<sJob> _Jobs;
};

}
