#include "Tools/Playtest/Stress/Disk.h"

#include "Generated/Settings.h"
#include "Library/QVLib/Data/Sqlite.h"
#include "Tools/Playtest/Driver/ChildProcess.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace playtest::disk
{

namespace
{

std::optional<int> writesBeforeKill;
int writesSoFar = 0;
std::optional<long> freeBytes;

/// False when the file would grow by more than is free.
bool claimRoom(int file, off_t end)
{
    struct stat status = {};
    if (!freeBytes || fstat(file, &status) != 0 || end <= status.st_size)
        return true;
    if (end - status.st_size > *freeBytes)
        return false;
    *freeBytes -= end - status.st_size;
    return true;
}

ssize_t writeAt(int file, const void* bytes, std::size_t count, off_t offset)
{
    ++writesSoFar;
    if (writesBeforeKill && (*writesBeforeKill)-- == 0)
        killThisProcess();
    if (claimRoom(file, offset + static_cast<off_t>(count)))
        return pwrite(file, bytes, count, offset);
    errno = ENOSPC;
    return -1;
}

ssize_t writeOn(int file, const void* bytes, std::size_t count)
{
    const ssize_t written = writeAt(file, bytes, count, lseek(file, 0, SEEK_CUR));
    if (written > 0)
        lseek(file, written, SEEK_CUR);
    return written;
}

/// Which of these calls SQLite uses depends on how it was built.
void interceptWrites()
{
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    files->xSetSystemCall(files, "write", reinterpret_cast<sqlite3_syscall_ptr>(writeOn));
    for (const char* name : {"pwrite", "pwrite64"})
        files->xSetSystemCall(files, name, reinterpret_cast<sqlite3_syscall_ptr>(writeAt));
}

}

void killAfterWrites(int writes)
{
    interceptWrites();
    writesBeforeKill = writes;
}

void countWrites()
{
    interceptWrites();
    writesSoFar = 0;
}

int writesCounted()
{
    return writesSoFar;
}

void leaveRoomFor(long bytes)
{
    interceptWrites();
    freeBytes = bytes;
}

void makeRoom()
{
    freeBytes.reset();
}

std::filesystem::path saveFile(const std::filesystem::path& dataFolder)
{
    return dataFolder / "Data" / "data.dat";
}

bool hasUnfinishedSave(const std::filesystem::path& dataFolder)
{
    return exists(saveFile(dataFolder).concat("-journal"));
}

bool isSaveIntact(const std::filesystem::path& dataFolder)
{
    namespace sql = QVLib::QVData;
    if (!exists(saveFile(dataFolder)))
        return false;
    const sql::Connection save = sql::OpenDatabase(saveFile(dataFolder).string());
    return sql::sqlite3_key(save, Settings::DatabasePassPhrase) &&
           sql::Select(save, "PRAGMA integrity_check",
                       [](int, char** findings, char**) { return std::string_view(findings[0]) == "ok"; });
}

}
