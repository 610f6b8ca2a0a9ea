/*
 * Puts faults under SQLite by replacing the write, unlink and open calls of its default file
 * system with functions that count, watch, refuse or kill, and reads saves back to see what
 * survived. The public functions that set a fault install the replacements and then set one of the
 * shared variables below, which the replacements consult at each call. These variables belong to
 * the whole process, so a fault strikes every database that goes through this file system. The
 * reading functions open a save with the game's key and turn its ready rows into text that can be
 * compared.
 */
#include "Tools/Playtest/Stress/Disk.h"

#include "Generated/Settings.h"
#include "Library/QVLib/Data/Sqlite.h"
#include "Tools/Playtest/Driver/ChildProcess.h"
#include "Tools/Playtest/Driver/Failure.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace playtest::disk
{

namespace
{

// Both countdowns are empty while no kill is planned.
std::optional<int> changesBeforeKill;
std::optional<int> commitsBeforeKill;
int changesSoFar = 0;
std::function<void(int)> changeWatch;
std::filesystem::path watchedJournal;
std::function<void()> commitWatch;
// Empty means that there is no limit.
std::optional<long> freeBytes;
bool isRefusingNewFiles = false;

using Unlink = int (*)(const char*);
// The calls that were in place before the first interception. The replacements pass their work on
// to them, so they must be set before a replacement is installed.
Unlink unlinkFile = nullptr;
using Open = int (*)(const char*, int, int);
Open openFile = nullptr;

/// Before a write or a commit.
void beforeChange()
{
    // The watcher is told the number before the kill is considered, so it also hears of the change
    // that a kill prevents.
    const int change = changesSoFar++;
    if (changeWatch)
        changeWatch(change);
    // The count is tested before it is lowered: with 2, the first two changes find 2 and 1 and
    // pass, and the third finds 0 and dies.
    if (changesBeforeKill && (*changesBeforeKill)-- == 0)
        killThisProcess();
}

/// False when the file would grow by more than is free.
bool claimRoom(int file, off_t end)
{
    struct stat status = {};
    // Writing over bytes that the file already has takes no room, even when none is left.
    if (!freeBytes || fstat(file, &status) != 0 || end <= status.st_size)
        return true;
    // With 5000 bytes free, growing a file from 4096 to 8192 leaves 904; the next growth by 4096
    // is refused and the 904 stay available for a smaller one.
    if (end - status.st_size > *freeBytes)
        return false;
    *freeBytes -= end - status.st_size;
    return true;
}

ssize_t writeAt(int file, const void* bytes, std::size_t count, off_t offset)
{
    // Counted before room is claimed, so a write refused for lack of space is a change as well.
    beforeChange();
    if (claimRoom(file, offset + static_cast<off_t>(count)))
        return pwrite(file, bytes, count, offset);
    errno = ENOSPC;
    return -1;
}

ssize_t writeOn(int file, const void* bytes, std::size_t count)
{
    // Done as a positioned write, so that both kinds share one path. pwrite does not move the
    // file's position, so it is moved afterwards by what was really written.
    const ssize_t written = writeAt(file, bytes, count, lseek(file, 0, SEEK_CUR));
    if (written > 0)
        lseek(file, written, SEEK_CUR);
    return written;
}

/// A transaction commits when SQLite deletes its journal; until then, the next start rolls it back.
int unlinkOrKill(const char* path)
{
    const bool isJournal = std::string_view(path).ends_with("-journal");
    if (isJournal)
    {
        // A commit counts as a change first and as a commit second; other deletions count as
        // neither.
        beforeChange();
        if (commitsBeforeKill && (*commitsBeforeKill)-- == 0)
            killThisProcess();
    }
    const int result = unlinkFile(path);
    // Told only once the journal is really gone, and only for the watched save: journals of other
    // databases pass unreported.
    if (result == 0 && isJournal && commitWatch && std::filesystem::path(path) == watchedJournal)
        commitWatch();
    return result;
}

int openOrRefuse(const char* path, int flags, int mode)
{
    // Only an open that would create a file is refused; files that exist still open, even with
    // O_CREAT.
    if (isRefusingNewFiles && (flags & O_CREAT) != 0 && !std::filesystem::exists(path))
    {
        errno = EACCES;
        return -1;
    }
    return openFile(path, flags, mode);
}

/// Which of these calls SQLite uses depends on how it was built.
void interceptChanges()
{
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    files->xSetSystemCall(files, "write", reinterpret_cast<sqlite3_syscall_ptr>(writeOn));
    for (const char* name : {"pwrite", "pwrite64"})
        files->xSetSystemCall(files, name, reinterpret_cast<sqlite3_syscall_ptr>(writeAt));
    // Fetched once only. On a second interception the current call is already unlinkOrKill, and
    // storing that would make it call itself without end. The same holds for open below.
    if (!unlinkFile)
        unlinkFile = reinterpret_cast<Unlink>(files->xGetSystemCall(files, "unlink"));
    files->xSetSystemCall(files, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(unlinkOrKill));
    if (!openFile)
        openFile = reinterpret_cast<Open>(files->xGetSystemCall(files, "open"));
    files->xSetSystemCall(files, "open", reinterpret_cast<sqlite3_syscall_ptr>(openOrRefuse));
}

}

void killBeforeChange(int changes)
{
    interceptChanges();
    changesBeforeKill = changes;
}

void killBeforeCommit(int commits)
{
    interceptChanges();
    commitsBeforeKill = commits;
}

void watchChanges(std::function<void(int change)> watch)
{
    interceptChanges();
    // Restarts the numbering only; a countdown set by killBeforeChange goes on from where it is.
    changesSoFar = 0;
    changeWatch = std::move(watch);
}

void watchCommits(const std::filesystem::path& save, std::function<void()> watch)
{
    interceptChanges();
    // SQLite names the journal after the database file. The paths are compared as written, without
    // resolving links, so `save` must be spelled as SQLite spells it.
    watchedJournal = save.string() + "-journal";
    commitWatch = std::move(watch);
}

void leaveRoomFor(long bytes)
{
    interceptChanges();
    freeBytes = bytes;
}

void makeRoom()
{
    // Lifts the limit alone; the replaced calls stay in place and let writes through.
    freeBytes.reset();
}

void refuseNewFiles()
{
    interceptChanges();
    isRefusingNewFiles = true;
}

void allowNewFiles()
{
    isRefusingNewFiles = false;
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
    // The key has to be set before the first statement reads the file, which the order of the &&
    // ensures.
    return sql::sqlite3_key(save, Settings::DatabasePassPhrase) &&
           sql::Select(save, "PRAGMA integrity_check",
                       [](int, char** findings, char**) { return std::string_view(findings[0]) == "ok"; });
}

namespace
{

/// What one database of a connection holds that a game reads back, or nothing when it fails its integrity check.
std::optional<Contents> readAttached(const QVLib::QVData::Connection& connection, const std::string& name)
{
    namespace sql = QVLib::QVData;
    if (!sql::Select(connection, "PRAGMA `" + name + "`.integrity_check",
                     [](int, char** findings, char**) { return std::string_view(findings[0]) == "ok"; }))
        return std::nullopt;
    std::vector<std::string> tables;
    // The names are gathered before any table is read, so that no query runs inside another's
    // callback.
    sql::Select(connection, "SELECT name FROM `" + name + "`.sqlite_master WHERE type = 'table'",
                [&](int, char** values, char**) {
                    tables.emplace_back(values[0]);
                    return true;
                });
    Contents contents;
    for (const std::string& table : tables)
    {
        std::string rows;
        // A table without these columns makes the query fail and is left out, as is one with no
        // ready rows. The order by UID makes equal contents give equal text, however the rows are
        // stored.
        const bool hasReadyRows =
            sql::Select(connection, "SELECT * FROM `" + name + "`.`" + table + "` WHERE `Ready` = 1 ORDER BY `UID`",
                        [&](int count, char** values, char**) {
                            // A row with the cells 3, 1 and a null becomes "3|1|NULL|" and a line
                            // break.
                            for (int column = 0; column < count; ++column)
                                rows.append(values[column] ? values[column] : "NULL").push_back('|');
                            rows.push_back('\n');
                            return true;
                        });
        if (hasReadyRows && !rows.empty())
            contents[table] = rows;
    }
    return contents;
}

}

Contents contentsOf(const std::filesystem::path& save)
{
    std::optional<Contents> contents = contentsOfEach({save}).front();
    if (!contents)
        throw Failure("the save fails its integrity check");
    return *contents;
}

std::vector<std::optional<Contents>> contentsOfEach(const std::vector<std::filesystem::path>& saves)
{
    namespace sql = QVLib::QVData;
    std::vector<std::optional<Contents>> found;
    if (saves.empty())
        return found;
    const sql::Connection connection = sql::OpenDatabase(saves.front().string());
    if (!sql::sqlite3_key(connection, Settings::DatabasePassPhrase))
        throw Failure("cannot read the save " + saves.front().string());
    // The first save is the main database of the connection; each other one is attached to it in
    // turn. Results are added in the order of `saves`, with an empty one for a damaged copy, so
    // the indexes match.
    found.push_back(readAttached(connection, "main"));
    // Attached without a key of their own, the copies of one save take the key that was derived for the first.
    for (std::size_t index = 1; index < saves.size(); ++index)
    {
        std::string path = saves[index].string();
        // Doubles each quote for the SQL literal. The search resumes two places on, past the pair,
        // or it would find the inserted quote again.
        for (std::size_t quote = path.find('\''); quote != std::string::npos; quote = path.find('\'', quote + 2))
            path.insert(quote, 1, '\'');
        if (!sql::Execute(connection, "ATTACH DATABASE '" + path + "' AS copy"))
            throw Failure("cannot read the save " + saves[index].string() + ": " +
                          std::string(sql::GetLastError(connection)));
        found.push_back(readAttached(connection, "copy"));
        // Frees the name `copy` for the next file.
        sql::Execute(connection, "DETACH DATABASE copy");
    }
    return found;
}

}
