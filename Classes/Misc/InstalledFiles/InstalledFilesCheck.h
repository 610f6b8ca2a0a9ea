#pragma once

#include "Classes/Misc/InstalledFiles/InstalledFiles.h"
#include "Engine/Core/Log.h"

#include <atomic>
#include <thread>
#include <vector>

/// A check of installed files that runs on threads of its own from its making, for a check that can begin well before
/// its answer is needed. The files are checked side by side, each by itself; what their checks log is written as the
/// answer is taken, in the files' order and up to the first damaged one, as if they had been checked one by one. Only
/// kinds whose checks need neither a GL context nor the caches of the thread that draws (as figures and maps do)
/// belong in it.
class cInstalledFilesCheck
{
public:
    explicit cInstalledFilesCheck(InstalledFiles files);
    /// Waits for the checks under way.
    ~cInstalledFilesCheck();
    cInstalledFilesCheck(const cInstalledFilesCheck&) = delete;
    cInstalledFilesCheck& operator=(const cInstalledFilesCheck&) = delete;

    /// Waits for the check, and gives what FindDamagedFile gives for the files.
    QVLib::cBasicString FindDamagedFile();
    void Wait();

private:
    struct sFinding
    {
        QVLib::cBasicString Damaged;
        std::vector<engine::LogLine> Log;
    };

    void CheckFiles();

    const InstalledFiles _Files;
    std::vector<sFinding> _Findings;
    std::atomic<std::size_t> _NextFile = 0;
    /// No file after one that has been found damaged needs checking.
    std::atomic<std::size_t> _FirstDamaged;
    std::vector<std::thread> _Threads;
};
