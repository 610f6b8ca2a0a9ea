/*
 * Runs the jobs whose inputs, recipe or outputs no longer match the ledger. Add pairs each job
 * with its entry from the last run, and has to be called for all kinds before Run. Run then
 * examines the tasks, performs those that are out of date, settles conflicts, deletes leftovers
 * and saves the ledger. An empty fingerprint is the mark that these steps share: it means that the
 * job still has to run.
 */
#include "Tools/Pack/Runner.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

namespace Pack
{
namespace
{

// The SHA-256 digest as Base64: 32 bytes become 44 characters. EVP_EncodeBlock also writes a
// closing zero, which the array has room for and the result leaves out.
std::string Digest(std::string_view bytes)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr);

    std::array<unsigned char, 2 * EVP_MAX_MD_SIZE> text{};
    const int textLength = EVP_EncodeBlock(text.data(), digest.data(), static_cast<int>(length));
    return {text.begin(), text.begin() + textLength};
}

/// Calls the step with the index of each task, on every core, and keeps what it throws as the task's error.
template <class Task, class Step>
void ForEachInParallel(std::vector<Task>& tasks, Step step)
{
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one thread, so a step may change its own task
        // without a lock, but not another's.
        for (std::size_t index = next++; index < tasks.size(); index = next++)
        {
            try
            {
                step(index);
            }
            catch (const std::exception& error)
            {
                tasks[index].error = error.what();
            }
        }
    };

    // hardware_concurrency may return 0, and then one worker does it all. The threads join when
    // the vector is destroyed, so all tasks are finished when this function returns.
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    std::ranges::generate(workers, [&] { return std::jthread(work); });
}

}

// Appending "" and taking the parent drops a closing slash: "out/Res" and "out/Res/" both give
// "out/Res.work". Each later member is built from an earlier one, so their order in the class
// matters.
cRunner::cRunner(const Path& resourceFolder)
    : _ResourceFolder(resourceFolder), _WorkFolder((resourceFolder / "").parent_path().string() + ".work"),
      _LedgerFile(_WorkFolder / "ledger"), _OldLedger(LoadLedger(_LedgerFile))
{
}

void cRunner::Add(const std::string& kind, const std::vector<sJob>& jobs, const std::string& recipe)
{
    const std::string recipeDigest = Digest(recipe);
    for (const sJob& job : jobs)
    {
        sTask& task = _Tasks.emplace_back();
        task.job = job;
        // The ledger is keyed by this name, and the prefix keeps equal names of two kinds apart.
        task.job.name = kind + ": " + job.name;
        task.recipe = recipeDigest;
        // A new job gets an empty entry, whose fingerprint matches no digest, and so it runs.
        task.entry = _OldLedger[task.job.name];
    }
}

sReport cRunner::Run()
{
    const Path jobsFolder = _WorkFolder / "jobs";
    // Files left by an interrupted run would otherwise be published along with those of the job
    // that gets the same index.
    std::filesystem::remove_all(jobsFolder);

    ForEachInParallel(_Tasks, [&](std::size_t index) { Examine(_Tasks[index]); });

    // Saved before any output changes, so that an interrupted run is never taken for a finished one.
    Ledger ledger = GetLedger();
    // insert keeps the entries that are already there, so the cleared fingerprints win. The old
    // ledger adds only jobs that are gone, whose files a later run must still find to delete them.
    ledger.insert(_OldLedger.begin(), _OldLedger.end());
    SaveLedger(_LedgerFile, ledger);

    std::atomic<std::size_t> redoneCount = 0;
    ForEachInParallel(_Tasks, [&](std::size_t index) {
        // A task that failed in Examine, for instance over an unreadable input, is not performed.
        if (_Tasks[index].entry.fingerprint.empty() && _Tasks[index].error.empty())
        {
            ++redoneCount;
            Perform(_Tasks[index], jobsFolder / std::to_string(index));
        }
    });

    // The conflicts come before the save, because they clear fingerprints that must reach the
    // ledger.
    RefuseSharedOutputs();
    RemoveStaleOutputs();
    SaveLedger(_LedgerFile, GetLedger());
    std::filesystem::remove_all(jobsFolder);

    sReport report{_Tasks.size(), redoneCount, {}};
    for (const sTask& task : _Tasks)
    {
        if (!task.error.empty())
        {
            report.errors.insert(task.error);
        }
    }
    return report;
}

void cRunner::Examine(sTask& task) const
{
    std::string ingredients = task.recipe;
    for (const Path& input : task.job.inputs)
    {
        // The path is part of the fingerprint, so two inputs that trade contents change it too.
        ingredients += input.string() + Digest(ReadFile(input));
    }
    task.newFingerprint = Digest(ingredients);

    const auto exists = [&](const std::string& output) { return std::filesystem::exists(_ResourceFolder / output); };
    // A deleted output also makes its job run again. A job without outputs passes this test and
    // depends on its fingerprint alone.
    if (task.entry.fingerprint != task.newFingerprint || !std::ranges::all_of(task.entry.outputs, exists))
    {
        task.entry.fingerprint.clear();
    }
}

void cRunner::Perform(sTask& task, const Path& workFolder) const
{
    const cOutputs outputs(workFolder);
    task.job.action(outputs);
    task.entry.outputs = outputs.Publish(_ResourceFolder);
    // Set last: if the action or Publish throws, the fingerprint stays empty and the old outputs
    // stay listed, so the job's earlier files are kept and it runs again next time.
    task.entry.fingerprint = task.newFingerprint;
}

void cRunner::RefuseSharedOutputs()
{
    std::map<std::string, sTask*> makers;
    for (sTask& task : _Tasks)
    {
        for (const std::string& output : task.entry.outputs)
        {
            // try_emplace leaves an earlier maker in place, so this is either the first task that
            // listed the output or the present one.
            sTask& first = *makers.try_emplace(output, &task).first->second;
            if (&first == &task)
            {
                continue;
            }
            // The file holds the bytes of whichever job wrote last. With both cleared, both run
            // again next time, even if only one of them is changed.
            first.entry.fingerprint.clear();
            task.entry.fingerprint.clear();
            if (task.error.empty())
            {
                task.error = output + ": made by both \"" + first.job.name + "\" and \"" + task.job.name + "\"";
            }
        }
    }
}

void cRunner::RemoveStaleOutputs() const
{
    std::set<std::string> wanted;
    for (const sTask& task : _Tasks)
    {
        wanted.insert(task.entry.outputs.begin(), task.entry.outputs.end());
    }
    for (const auto& [job, entry] : _OldLedger)
    {
        for (const std::string& output : entry.outputs)
        {
            // An output that has moved from one job to another is still wanted and stays.
            if (!wanted.contains(output))
            {
                std::filesystem::remove(_ResourceFolder / output);
            }
        }
    }
}

Ledger cRunner::GetLedger() const
{
    Ledger ledger;
    for (const sTask& task : _Tasks)
    {
        ledger[task.job.name] = task.entry;
    }
    return ledger;
}

}
