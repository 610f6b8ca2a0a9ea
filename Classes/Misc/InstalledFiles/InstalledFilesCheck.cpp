#include "Classes/Misc/InstalledFiles/InstalledFilesCheck.h"

#include <algorithm>
#include <utility>

namespace
{

/// Besides the thread that draws: the three databases of the start, whose keys take longest to derive, and the rest.
constexpr std::size_t MOST_THREADS = 4;

void LowerTo(std::atomic<std::size_t>& value, std::size_t lower)
{
    for (std::size_t current = value; lower < current && !value.compare_exchange_weak(current, lower);)
    {
    }
}

}

cInstalledFilesCheck::cInstalledFilesCheck(InstalledFiles files)
    : _Files(std::move(files)), _Findings(_Files.size()), _FirstDamaged(_Files.size())
{
    for (std::size_t count = std::min(_Files.size(), MOST_THREADS); _Threads.size() < count;)
        _Threads.emplace_back([this] { CheckFiles(); });
}

cInstalledFilesCheck::~cInstalledFilesCheck()
{
    Wait();
}

QVLib::cBasicString cInstalledFilesCheck::FindDamagedFile()
{
    Wait();
    for (sFinding& finding : _Findings)
    {
        for (const engine::LogLine& line : std::exchange(finding.Log, {}))
            engine::log(line);
        if (!finding.Damaged.empty())
            return finding.Damaged;
    }
    return {};
}

void cInstalledFilesCheck::CheckFiles()
{
    // The files are taken in their order, so every file before the first damaged one is checked.
    for (std::size_t index = _NextFile++; index < _FirstDamaged; index = _NextFile++)
    {
        sFinding& finding = _Findings[index];
        finding.Log = engine::holdLog([&] { finding.Damaged = ::FindDamagedFile({_Files[index]}); });
        if (!finding.Damaged.empty())
            LowerTo(_FirstDamaged, index);
    }
}

void cInstalledFilesCheck::Wait()
{
    for (std::thread& thread : _Threads)
    {
        if (thread.joinable())
            thread.join();
    }
}
