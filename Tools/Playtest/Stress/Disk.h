#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// Faults of the disk under the databases of this process. They strike in the system calls that SQLite writes with, so
/// all above them is the real thing.
namespace playtest::disk
{

/// A change is a write to a file or a commit, which is SQLite deleting a journal: a kill leaves the files as they were
/// before one of them. Lets so many more changes pass, and then kills the process with SIGKILL.
void killBeforeChange(int changes);
/// Lets so many more commits pass, and kills the process just before the next.
void killBeforeCommit(int commits);
/// Calls `watch` before each change from now on, with its number, counted from 0; nothing stops calling it. It runs
/// inside SQLite, which it must not enter again.
void watchChanges(std::function<void(int change)> watch);
/// Calls `watch` after each commit to the journal beside `save`, until it is replaced by another or by none.
void watchCommits(const std::filesystem::path& save, std::function<void()> watch);

/// From now on files can grow by only so many bytes in all; beyond that, a write fails with ENOSPC.
void leaveRoomFor(long bytes);
void makeRoom();
/// From now on no file can be made, as in a folder that cannot be written to: the open fails with EACCES.
void refuseNewFiles();
void allowNewFiles();

/// The save in a data folder.
std::filesystem::path saveFile(const std::filesystem::path& dataFolder);
/// Whether a save was cut off half way, which leaves its journal behind.
bool hasUnfinishedSave(const std::filesystem::path& dataFolder);
/// Whether the save passes SQLite's full integrity check. A save cut off half way is rolled back first.
bool isSaveIntact(const std::filesystem::path& dataFolder);
/// The rows of every table in a save file that a game reads back, as text, by table: the rows that are not ready yet
/// are dropped when a game opens the save.
using Contents = std::map<std::string, std::string>;
/// Those of a save; a save cut off half way is rolled back first, and one that fails the integrity check fails.
Contents contentsOf(const std::filesystem::path& save);
/// Those of copies of one save, made while the game ran, each of which may have been cut off half way: nothing for a
/// copy that fails the integrity check. Quicker than reading each on its own.
std::vector<std::optional<Contents>> contentsOfEach(const std::vector<std::filesystem::path>& saves);

}
