#include "Classes/GameSystem/States/LoadingState.h"

#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/Command/CommandCenter.h"
#include "Classes/Command/ServerCommands.h"
#include "Classes/Data/Character.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/ClassDataManager.h"
#include "Classes/Data/CreateCharacterInfo.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/FlowManager.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/Data/LoginRewardDataManager.h"
#include "Classes/Data/SkillManager.h"
#include "Classes/Data/StatisticManager.h"
#include "Classes/Data/WeaponManager.h"
#include "Classes/GameSystem/Flow/FlowControlSystem.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/Platform/Analyzer.h"
#include "Classes/GameSystem/Platform/Platform.h"
#include "Classes/GameSystem/States/SavedRecords.h"
#include "Classes/GameSystem/States/ScreenState.h"
#include "Classes/GameSystem/States/TitleState.h"
#include "Classes/GameSystem/Store/Store.h"
#include "Classes/MainMenuSystem/MainMenuManager/MainMenu.h"
#include "Classes/Misc/InstalledFiles/InstalledFilesCheck.h"
#include "Classes/Misc/Layout/Typefaces.h"
#include "Classes/Misc/Timer/Timer.h"
#include "Classes/Script/ScriptLauncher.h"
#include "Engine/Render/Font.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/MessageBox.h"
#include "Generated/Settings.h"
#include "Library/FTC/Sprite.h"

#include <openssl/crypto.h>

#include <filesystem>
#include <future>
#include <unistd.h>

using QVLib::cSingleton;
using QVLib::QVData::DatabaseFile;

namespace
{

constexpr char DATA_FOLDER[] = "Data";
constexpr char GAME_DATABASE[] = "zem";
constexpr char SAVE_DATABASE[] = "data";
constexpr char WHAT_STOPS[] = "The game cannot start";

constexpr unsigned MAIN_CHARACTER_CLASS_ID = 11;
constexpr unsigned MAIN_CHARACTER_WEAPON_DATA_ID = 1010;

void PushStep(std::function<void()> step)
{
    cSingleton<cGameSystem>::Instance()->PushLoadingStep(std::move(step), 1);
}

/// Nothing may run on a data model that is half open: a later step could write over the player's save.
void StopStartUp(const QVLib::cBasicString& reason)
{
    cSingleton<cGameSystem>::Instance()->CancelLoading();
    engine::showMessageBox("Error", reason, EndGame);
}

/// The installed files were sound, so their copies in the data folder are at fault.
void StopStartUpWithoutCopy(const QVLib::cBasicString& folder)
{
    StopStartUp("The game's files cannot be copied into its data folder, or read there:\n" + folder);
}

bool IsWritable(const QVLib::cBasicString& path)
{
    return access(path.c_str(), W_OK) == 0;
}

/// Why the save could not be attached; the folder and the file are named apart, since a player can mend them, and so
/// is a record of the game data that the save names and this build does not know.
void RefuseSave(const QVLib::cBasicString& folder, const QVLib::cBasicString& unknownRecord)
{
    const QVLib::cBasicString save = DatabaseFile(folder, SAVE_DATABASE);
    if (!unknownRecord.empty())
        return StopStartUp("The saved game names " + unknownRecord +
                           ", which this build of the game does not know. It has been left as it was:\n" + save);
    if (!IsWritable(folder))
        return StopStartUp("The folder of the saved game cannot be written to:\n" + folder);
    if (std::filesystem::exists(save.c_str()) && !IsWritable(save))
        StopStartUp("The saved game cannot be written to. It has been left as it was:\n" + save);
    else
        StopStartUp("The saved game is damaged or belongs to another build. It has been left as it was:\n" + save);
}

/// A new player's save holds neither a player's record nor a company. A company without one is what is left of a save
/// that lost its record, which a new one would take over at level 0 and without coin, with a new hero beside them.
bool HoldsACompanyWithoutItsPlayer()
{
    return cData::Instance()->Fetch<cGameInfoSO>().empty() && !cData::Instance()->Fetch<cCharacterSO>().empty();
}

std::shared_ptr<cCharacter> AddMainCharacter()
{
    const auto weapon = cSingleton<cWeaponManager>::Instance()->AddWeapon(
        {MAIN_CHARACTER_WEAPON_DATA_ID, eWeaponType::Common, ePartyType::Player, /*isOwned=*/true});
    if (!weapon)
        return nullptr;
    const QVLib::cBasicString name = cLanguageManager::Instance()->GetMainCharacterNameKey();
    return cSingleton<cCharacterManager>::Instance()->AddCharacter(
        {MAIN_CHARACTER_CLASS_ID, name, "", eRank::SSR, weapon->GetWeaponID(), MAIN_CHARACTER_TAG});
}

void ProvideMainCharacter()
{
    const auto gameInfo = cSingleton<cGameInfoManager>::Instance()->GetGameInfo();
    if (gameInfo->GetMainCharacterID() != 0)
        return;

    const auto character = AddMainCharacter();
    if (!character)
        return StopStartUp("The main character cannot be created.");
    character->SetIsFavorite(true);
    gameInfo->SetMainCharacterID(character->GetCharacterID());
    cSingleton<cData>::Instance()->SaveEverything();
}

/// The installed file of the tables that a database of the data folder holds.
QVLib::cBasicString HeaderFile(const char* database)
{
    return QVLib::MakeFormatString("%s/%s.info", DATA_FOLDER, database);
}

/// What the start reads, and what it shows up to the main menu. The databases and their headers are checked where
/// they are installed, since the game reads copies of them in its data folder: installing again mends those, and a
/// new player's save does not exist yet.
InstalledFiles StartUpFiles()
{
    // Without the default the game would show empty boxes where most of its words go, and without another face the
    // words that a screen sets in it would be set in the default one.
    InstalledFiles files{{eFileKind::Typeface, engine::Font::defaultFile()}};
    for (const char* face : TYPEFACES)
    {
        if (engine::Font::fileOf(face) != engine::Font::defaultFile())
            files.push_back({eFileKind::Typeface, engine::Font::fileOf(face)});
    }
    files.insert(files.end(), {{eFileKind::DatabaseHeader, HeaderFile(GAME_DATABASE)},
                               {eFileKind::Database, DatabaseFile(DATA_FOLDER, GAME_DATABASE)},
                               {eFileKind::DatabaseHeader, HeaderFile(SAVE_DATABASE)}});
    for (const QVLib::cBasicString& database : cLanguageManager::GetInstalledDatabases())
        files.push_back({eFileKind::Database, database});
    files.insert(files.end(), {{eFileKind::Script, BASE_SCRIPT_FILE},
                               {eFileKind::Script, cFlowControlSystem::SCRIPT_FILE},
                               {eFileKind::Layout, cTitleScreen::LayoutFile()},
                               {eFileKind::Layout, cMainMenu::LayoutFile()}});
    return files;
}

/// Checked after the others, on the thread that draws. Only a host that draws has a context to compile the figures'
/// shader in; a headless run draws nothing.
InstalledFiles ShaderFiles()
{
    if (!engine::director().hasDrawn())
        return {};
    const auto [vertex, fragment] = FTC::Sprite::ShaderFiles();
    return {{eFileKind::VertexShader, vertex}, {eFileKind::FragmentShader, fragment}};
}

/// What the start checks before it opens anything, on threads of its own, so that the maker's splash hides it: the
/// installed files, which prove the keys of their databases, and the key of the save, which the start attaches last.
/// The keys are only derived here; the thread that opens a database keys it.
class cStartUpChecks
{
public:
    cStartUpChecks()
        : _Files(StartUpFiles()), _SaveKey(std::async(std::launch::async, QVLib::QVData::DeriveKeyAhead,
                                                      DatabaseFile(FindDataPath(DATA_FOLDER), SAVE_DATABASE),
                                                      QVLib::cBasicString(Settings::DatabasePassPhrase)))
    {
    }

    void Wait()
    {
        _Files.Wait();
        _SaveKey.wait();
    }

    QVLib::cBasicString FindDamagedFile()
    {
        Wait();
        return _Files.FindDamagedFile();
    }

private:
    cInstalledFilesCheck _Files;
    std::future<void> _SaveKey;
};

/// Made as the first checks begin, so that a process that ends while they run waits for them before it takes down
/// what it made earlier.
std::unique_ptr<cStartUpChecks>& PendingChecks()
{
    static std::unique_ptr<cStartUpChecks> checks;
    return checks;
}

/// Checked before anything is opened, and outside the loading steps, whose count the progress bar measures.
bool HasItsInstalledFiles()
{
    std::unique_ptr<cStartUpChecks> checks = std::move(PendingChecks());
    if (!checks)
        checks = std::make_unique<cStartUpChecks>();
    QVLib::cBasicString damaged = checks->FindDamagedFile();
    if (damaged.empty())
        damaged = FindDamagedFile(ShaderFiles());
    if (damaged.empty())
        return true;
    cSingleton<cGameSystem>::Instance()->CancelLoading();
    ShowDamagedFile(WHAT_STOPS, damaged, EndGame);
    return false;
}

void GoOnAfterLoading()
{
    if (const auto level = cSingleton<cLevelManager>::Instance()->FindStartedLevel())
        return cSingleton<cGameSystem>::Instance()->GoBattleState(level->GetLevelID(), /*resume=*/true);
    cSingleton<cFlowControlSystem>::Instance()->NotifyOnGameLoaded(
        [] { cSingleton<cGameSystem>::Instance()->GoTitleState(); });
}

}

void cLoadingState::BeginChecks()
{
    // OpenSSL ends itself at exit: started before the checks' holder is made, it ends after that has waited for them.
    OPENSSL_init_crypto(0, nullptr);
    PendingChecks() = std::make_unique<cStartUpChecks>();
}

void cLoadingState::WaitForChecks()
{
    if (PendingChecks())
        PendingChecks()->Wait();
}

void cLoadingState::Enter()
{
    ShowInNewScene();
    cTimer::Once([this] {
        if (!HasItsInstalledFiles())
            return;
        SetUpLanguage();
        SetUpDataModel();
        LoadDataModel();
        SetUpStore();
        CreateInitialCharacter();
        SetUpFlowControlSystem();
        HandlerReferral();
        cSingleton<cGameSystem>::Instance()->RunLoading(GoOnAfterLoading, /*showTips=*/false);
    });
}

void cLoadingState::Exit()
{
    cSingleton<cGameSystem>::Instance()->HideLoadingUI();
}

void cLoadingState::SetUpAnalyzer()
{
    PushStep([] { GetAnalyzer()->Login(); });
}

void cLoadingState::SetUpLanguage()
{
    PushStep([] {
        if (!cLanguageManager::Instance()->SetUp())
            StopStartUp("The game's texts cannot be copied into its data folder, or read there.");
    });
}

void cLoadingState::SetUpDataModel()
{
    PushStep([this] {
        _DocumentPath = cSingleton<cGameSystem>::Instance()->SetUpDocumentPath(DATA_FOLDER);
        if (_DocumentPath.empty())
            StopStartUp("The folder for the saved game cannot be prepared.");
    });
    PushStep([this] {
        // Never made when missing: the save would then be upgraded under empty game data.
        if (!cData::Instance()->SetUp(_DocumentPath, GAME_DATABASE, Settings::DatabasePassPhrase,
                                      QVLib::QVData::eMissingDatabase::Refuse))
            StopStartUpWithoutCopy(_DocumentPath);
    });
    PushStep([this] {
        // Checked on the save as upgraded, before the upgrade and the clearing of rows never saved are written, so
        // that a save refused is left as it was.
        QVLib::cBasicString unknownRecord;
        const auto isSound = [&] {
            unknownRecord = FindUnknownSavedRecord();
            return unknownRecord.empty() && !HoldsACompanyWithoutItsPlayer() &&
                   cSingleton<cGameInfoManager>::Instance()->GetGameInfo();
        };
        if (!cData::Instance()->AttachDataModel(SAVE_DATABASE, "", isSound))
            RefuseSave(_DocumentPath, unknownRecord);
    });
}

void cLoadingState::LoadDataModel()
{
    PushStep([] { cSingleton<cFlowManager>::Instance()->Load(); });
    PushStep([] { cSingleton<cLevelManager>::Instance()->Load(); });
    PushStep([] { cSingleton<cStatisticManager>::Instance()->Load(); });
    PushStep([] { cSingleton<cClassDataManager>::Instance()->Load(); });
    PushStep([] { cSingleton<cSkillManager>::Instance()->Load(); });
    PushStep([] { cSingleton<cWeaponManager>::Instance()->Load(); });
    PushStep([] {
        cSingleton<cCharacterManager>::Instance()->Load();
        cBattleSystem::ClearLeftBattle();
    });
    PushStep([] { cSingleton<cLoginRewardDataManager>::Instance()->SetUp(); });
}

void cLoadingState::SetUpStore()
{
    PushStep([] { GetStore()->ConnectStore(); });
}

void cLoadingState::CreateInitialCharacter()
{
    PushStep(ProvideMainCharacter);
}

void cLoadingState::SetUpFlowControlSystem()
{
    PushStep([] {
        const auto flow = cSingleton<cFlowControlSystem>::Instance();
        if (!flow->SetUp())
            StopStartUp("The game cannot start: its flow script has failed.");
    });
}

void cLoadingState::HandlerReferral()
{
    PushStep([] {
        if (cSingleton<cGameInfoManager>::Instance()->GetGameInfo()->GetInviteCode().empty())
            PushCommand<cInviteCodeCommand>();
        else
            PushCommand<cCheckInfoCommand>();
    });
}
