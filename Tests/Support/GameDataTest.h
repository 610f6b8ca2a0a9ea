#pragma once

#include "Classes/Data/Enums.h"
#include "Library/QVLib/Singleton.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

class cCharacter;
class cGameInfo;

/// Opens the real tables and texts with a fresh save in a temporary folder, and loads every manager. No engine runs.
class cGameDataTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Forgets all that is in memory, without saving, and loads again as a new start of the game would.
    void Restart();
    void SaveAndRestart();
    /// The same as Restart, with SQL run in between on the game database or on the save.
    void EditGameData(const char* sql);
    void EditSave(const char* sql);

    /// The two halves of a restart.
    void CloseData();
    void OpenData();

    static std::shared_ptr<cGameInfo> GameInfo();
    /// The main character with the first sword, as a new game has it.
    static std::shared_ptr<cCharacter> AddMainCharacter();
    /// A recruit at the team's level, holding a new weapon unless its ID is 0.
    static std::shared_ptr<cCharacter> AddRecruit(unsigned classID, eRank rank, unsigned weaponDataID = 0);

    cTemporaryFolder _DataFolder;

private:
    void InstallContent();
    void EditDatabase(const char* file, const char* sql);
};

/// Runs SQL on one of the game's enciphered databases, as it lies on the disk.
void EditDatabaseFile(const std::filesystem::path& file, const char* sql);

/// The one T of the process.
template <class T>
T& The()
{
    return *QVLib::cSingleton<T>::Instance();
}
