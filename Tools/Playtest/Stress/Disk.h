#pragma once

#include <filesystem>

/// Faults of the disk under the databases of this process. They strike in the system calls that SQLite writes with, so
/// all above them is the real thing.
namespace playtest::disk
{

/// Lets so many more writes pass, and then kills the process with SIGKILL.
void killAfterWrites(int writes);

/// Counts the writes from now on.
void countWrites();
int writesCounted();

/// From now on files can grow by only so many bytes in all; beyond that, a write fails with ENOSPC.
void leaveRoomFor(long bytes);
void makeRoom();

/// The save in a data folder.
std::filesystem::path saveFile(const std::filesystem::path& dataFolder);
/// Whether a save was cut off half way, which leaves its journal behind.
bool hasUnfinishedSave(const std::filesystem::path& dataFolder);
/// Whether the save passes SQLite's full integrity check.
bool isSaveIntact(const std::filesystem::path& dataFolder);

}
