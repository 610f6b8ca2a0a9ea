/*
 * Builds one battle in a queue of loading steps, hands it to the turns or to the briefing, and
 * takes its records out of the save when it ends. SetUp only queues; the steps run later through
 * RunLoadingStep, and FinishSetUp follows the last of them. FindLevel splits the path early, since
 * a started level is resumed from its saved units while a new one first has the old records
 * cleared. A step that fails ends in StopSetUp, a battle that is left ends in Exit, and both raise
 * _IsExiting. _SaveScope marks the time in which turns may still be saved, so it is dropped before
 * the records are cleared.
 */
#include "Classes/BattleSystem/BattleSystem.h"

#include "Classes/BattleSystem/BattleAnimation/AttackAnimationHandler.h"
#include "Classes/BattleSystem/BattleAnimation/StatusAnimationHandler.h"
#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleChecker/BattleCheckerManager.h"
#include "Classes/BattleSystem/BattleCutsceneManager.h"
#include "Classes/BattleSystem/BattleInfoManager/BattleInfoManager.h"
#include "Classes/BattleSystem/BattleInfoManager/BattleInfoMapUI.h"
#include "Classes/BattleSystem/BattleInfoManager/BattleInfoUI.h"
#include "Classes/BattleSystem/BattleInfoManager/BattleRequirementUI.h"
#include "Classes/BattleSystem/BattleLayer.h"
#include "Classes/BattleSystem/BattleManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleMapManager/TerrainUI.h"
#include "Classes/BattleSystem/BattleOpening/BattleOpening.h"
#include "Classes/BattleSystem/BattleOpening/BattleOpeningManager.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleReportUIManager/BattleReportUIManager.h"
#include "Classes/BattleSystem/BattleReportUIManager/GameOverUI.h"
#include "Classes/BattleSystem/BattleReportUIManager/LevelRewardUI.h"
#include "Classes/BattleSystem/BattleReportUIManager/LevelUpUI.h"
#include "Classes/BattleSystem/BattleReportUIManager/LoseUI.h"
#include "Classes/BattleSystem/BattleReportUIManager/QuestRewardUI.h"
#include "Classes/BattleSystem/BattleReportUIManager/WinUI.h"
#include "Classes/BattleSystem/BattleReward/BattleRewardManager.h"
#include "Classes/BattleSystem/BattleScheduler.h"
#include "Classes/BattleSystem/BattleScript/BattleScriptLauncher.h"
#include "Classes/BattleSystem/BattleSetupManager/BattleSetupManager.h"
#include "Classes/BattleSystem/BattleSetupManager/BattleSetupUI.h"
#include "Classes/BattleSystem/BattleStatus/BattleStatusIconManager.h"
#include "Classes/BattleSystem/BattleStatus/BattleStatusManager.h"
#include "Classes/BattleSystem/BattleUIManager/BattleUI.h"
#include "Classes/BattleSystem/BattleUIManager/BattleUIManager.h"
#include "Classes/BattleSystem/CTBManager/CTBManager.h"
#include "Classes/BattleSystem/CTBManager/CTBView.h"
#include "Classes/BattleSystem/CharacterInfoBox/CharacterInfoBox.h"
#include "Classes/BattleSystem/PauseUIManager/PauseUI.h"
#include "Classes/BattleSystem/PauseUIManager/PauseUIManager.h"
#include "Classes/BattleSystem/RequiredScreen.h"
#include "Classes/BattleSystem/SkillUIManager/SkillUI.h"
#include "Classes/BattleSystem/SkillUIManager/SkillUIManager.h"
#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/BattleCheckerInfoManager.h"
#include "Classes/Data/ClassDataManager.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/Data/SkillEffectData.h"
#include "Classes/Data/StatisticManager.h"
#include "Classes/Data/StatusManager.h"
#include "Classes/GameSystem/Flow/FlowControlSystem.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/Platform/Analyzer.h"
#include "Classes/Misc/Animator/Animator.h"
#include "Classes/Misc/CharacterList/CharacterListUI.h"
#include "Classes/Misc/DialogBox/LoadingIndicator.h"
#include "Classes/Misc/InstalledFiles/InstalledFiles.h"
#include "Engine/Core/Log.h"
#include "Engine/Lua/LuaEngine.h"
#include "Engine/Scene/MessageBox.h"
#include "Library/QVLib/Format.h"

#include <algorithm>
#include <set>
#include <utility>

namespace
{

constexpr int LOADING_STEP_WEIGHT = 1;
// A key for GetText rather than the words themselves. Both failures of PrepareBattleMap show this
// one text, and only the log tells them apart.
constexpr char SET_UP_FAILED_TEXT[] = "SYSTEM_BATTLE_NOT_SET_UP";
// Heads the message for a missing file in FindLevel as well as the one for an unreadable file in
// RunLoadingStep.
constexpr char WHAT_STOPS[] = "The battle cannot begin";

cGameSystem& Game()
{
    return *QVLib::cSingleton<cGameSystem>::Instance();
}

// The save comes before the change of state, so what the caller has just cleared is written first.
// It needs nothing of the battle object, which lets LeaveAsWinner hand it on as a callback.
void SaveAndGoToMainMenu()
{
    cData::Instance()->SaveEverything();
    Game().GoMainState();
}

// Groups a count by tens that begin at 1: 7 and 10 give "1~10", 11 gives "11~20", 100 gives
// "91~100" and 101 gives ">100".
QVLib::cBasicString GetCountBucket(int count)
{
    constexpr int BUCKET_SIZE = 10;
    constexpr int LAST_BUCKET_END = 100;
    // Zero needs its own answer: the division below truncates -1 / 10 to 0, which would put it
    // into "1~10".
    if (count == 0)
        return "0";
    if (count > LAST_BUCKET_END)
        return QVLib::MakeFormatString(">%d", LAST_BUCKET_END);
    // Taking one off first keeps the round numbers in the lower group: for 20, 19 / 10 * 10 + 1 is
    // 11, hence "11~20".
    const int first = (count - 1) / BUCKET_SIZE * BUCKET_SIZE + 1;
    return QVLib::MakeFormatString("%d~%d", first, first + BUCKET_SIZE - 1);
}

// A negative count is not reported. The count comes from the statistics, so this has to run before
// they are reset.
void LogManualEndTurns(unsigned levelID)
{
    const int count = Statistics().GetManualEndTurnCount();
    if (count >= 0)
        GetAnalyzer()->LogEvent(GetManualEndTurnName(levelID), {{"Count", GetCountBucket(count)}});
}

/// The folders of the figures that a battle may show. Which units and effects it shows is known only as it goes on, so
/// they are those of every class and every effect.
std::set<QVLib::cBasicString> FindFigureFolders()
{
    // A set, because classes, skills and effects may name the same folder, which then needs to be
    // checked only once.
    std::set<QVLib::cBasicString> folders{ANIMATOR_PLAYER_APPEAR_EFFECT, ANIMATOR_ENEMY_APPEAR_EFFECT,
                                          CORPSE_ABSORBED_EFFECT};
    for (const auto& classData : QVLib::cSingleton<cClassDataManager>::Instance()->FindAllClassData())
        folders.insert(classData->GetCharacterPath());
    for (const auto& row : cData::Instance()->Fetch<cActiveSkillDO>())
        folders.insert(cActiveSkillData(row).GetHitEffectPath());
    for (const auto& row : cData::Instance()->Fetch<cSkillEffectDO>())
        folders.insert(cSkillEffectData(row).GetTriggerPath());
    // Rows may give an empty path. However many do, the set holds it once, so one erase keeps it
    // out of the check.
    folders.erase("");
    return folders;
}

/// Every file that a battle reads once it has begun, so that none is found missing halfway through it.
InstalledFiles FindBattleFiles(const cLevel& level)
{
    InstalledFiles files{{eFileKind::Script, level.GetScriptFile()}, {eFileKind::Map, level.GetMapFile()}};
    // These layouts are the same for every level. A screen that a battle starts to use has to be
    // added here, or its absence shows only when it is opened.
    const std::string screens[] = {
        cBattleSetupUI::LAYOUT_FILE,
        cBattleUI::LAYOUT_FILE,
        cCTBView::LAYOUT_FILE,
        cTerrainUI::LAYOUT_FILE,
        cCharacterInfoBox::LayoutFile(),
        cSkillUI::LAYOUT_FILE,
        cPauseUI::LAYOUT_FILE,
        cBattleInfoUI::LAYOUT_FILE,
        cBattleRequirementUI::LAYOUT_FILE,
        cBattleInfoMapUI::LAYOUT_FILE,
        cCharacterListUI::LayoutFile(),
        cBattleOpening::LAYOUT_FILE,
        cWinUI::LAYOUT_FILE,
        cLoseUI::LAYOUT_FILE,
        cGameOverUI::LAYOUT_FILE,
        cLevelRewardUI::LAYOUT_FILE,
        cLevelUpUI::LAYOUT_FILE,
        cQuestRewardUI::LAYOUT_FILE,
    };
    for (const std::string& screen : screens)
        files.push_back({eFileKind::Layout, screen});
    for (const QVLib::cBasicString& folder : FindFigureFolders())
        files.push_back({eFileKind::Figure, folder});
    // The order of turns shows every unit by its class's head.
    const InstalledFiles pictures = CharacterAndWeaponPictures();
    files.insert(files.end(), pictures.begin(), pictures.end());
    return files;
}

// The fold over the comma runs from left to right, so the order of the arguments is the order of
// release. A reset gives up only this owner's share: a part that is also held elsewhere lives on.
template <class... Parts>
void ReleaseInOrder(Parts&... parts)
{
    (parts.reset(), ...);
}

}

// Only what must exist before loading is made here; the other parts come from the steps of SetUp.
// As the save scope is among the first, IsUnderWay is true from the start.
cBattleSystem::cBattleSystem(unsigned levelID)
    : _BattleLayer(std::make_shared<cBattleLayer>(this)), _LevelID(levelID),
      _Lifetime(std::make_shared<cBattleSystem* const>(this)), _SaveScope(std::make_unique<cBattleSaveScope>())
{
}

cBattleSystem::~cBattleSystem()
{
    _SaveScope.reset();
    // Ends before any part does, so a handle consulted during the teardown already finds the
    // battle gone.
    _Lifetime.reset();
    // The battle manager goes first: its turn handler unregisters from the map, the HUD and the skill screen.
    ReleaseInOrder(_BattleManager, _BattleInfoManager, _BattleSetupManager, _BattleMapManager, _BattleLayer,
                   _BattleCheckerManager, _BattleReportUIManager, _BattleRewardManager, _BattleScheduler,
                   _BattleStatusManager, _BattleStatusIconManager, _BattleCutsceneManager, _BattleOpeningManager,
                   _BattleUIManager, _CTBManager, _Level, _PauseUIManager, _SkillUIManager, _ScriptLauncher,
                   _AttackAnimationHandler);
}

// Returns before the battle is ready: the parts appear one by one as the queue is worked off. For
// a level already started, skipInfo makes no difference.
void cBattleSystem::SetUp(bool skipInfo)
{
    using Self = cBattleSystem;
    // The order matters. FindLevel comes before the steps that read _Level, such as the map and
    // the script launcher, and RunOnSetupHandler before PrepareBattleMap, which picks up its
    // error. A part's constructor can reach only those siblings whose steps stand above its own.
    static constexpr void (Self::*STEPS[])() = {
        &Self::LoadBattleCharacters,
        &Self::LoadCheckerInfos,
        &Self::LoadStatuses,
        &Self::FindLevel,
        &Self::CreateBattleManager,
        &Self::CreateBattleMapManager,
        &Self::CreateBattleInfoManager,
        &Self::CreateBattleSetupManager,
        &Self::CreateBattleStatusIconManager,
        &Self::CreateBattleStatusManager,
        &Self::CreateBattleCutsceneManager,
        &Self::CreateBattleCheckerManager,
        &Self::CreateBattleReportUIManager,
        &Self::CreateBattleRewardManager,
        &Self::CreateBattleScheduler,
        &Self::CreateBattleUIManager,
        &Self::CreateCTBManager,
        &Self::CreatePauseUIManager,
        &Self::CreateSkillUIManager,
        &Self::CreateBattleOpeningManager,
        &Self::CreateScriptLauncher,
        &Self::CreateAttackAnimationHandler,
        &Self::CreateStatusAnimationHandler,
        &Self::RunOnSetupHandler,
        &Self::PrepareBattleMap,
    };

    // Tells Exit that there is still a queue to cancel; FinishSetUp takes it back.
    _IsLoading = true;
    // The queued lambdas hold a bare `this` and run later, when the battle may be gone. They are
    // therefore wrapped by the handle, which watches _Lifetime.
    const cBattleHandle battle(this);
    for (const auto step : STEPS)
        Game().PushLoadingStep(battle.WhileRunning([this, step] { RunLoadingStep(step); }), LOADING_STEP_WEIGHT);
    const auto finish = battle.WhileRunning([this, skipInfo] { FinishSetUp(skipInfo); });
    Game().RunLoading(finish, true);
}

// Turns an unreadable file in any step into a message and an orderly stop. Other exceptions are
// not caught here and pass on to whoever runs the queue.
void cBattleSystem::RunLoadingStep(void (cBattleSystem::*step)())
{
    try
    {
        (this->*step)();
    }
    catch (const cUnreadableFile& error)
    {
        ShowDamagedFile(WHAT_STOPS, error.GetFile());
        StopSetUp();
    }
}

// For a resumed battle these are the units it goes on with; for a new one FindLevel removes them
// again.
void cBattleSystem::LoadBattleCharacters()
{
    BattleCharacters().Load();
}

void cBattleSystem::LoadCheckerInfos()
{
    QVLib::cSingleton<cBattleCheckerInfoManager>::Instance()->Load();
}

void cBattleSystem::LoadStatuses()
{
    QVLib::cSingleton<cStatusManager>::Instance()->Load();
}

// Decides between resuming and starting anew. Everything that can refuse the level is checked
// before the save is touched, so a missing level or file leaves the records as they were.
void cBattleSystem::FindLevel()
{
    _Level = QVLib::cSingleton<cLevelManager>::Instance()->FindLevel(_LevelID);
    if (!_Level)
    {
        engine::showMessageBox("Error", QVLib::MakeFormatString("There is no level %d to fight.", _LevelID));
        return StopSetUp();
    }
    // Remembered now, because StopSetUp must know how the level stood at the beginning, and it may
    // become started while the set-up runs.
    _IsResuming = _Level->GetIsStarted();
    if (!HasInstalledFiles(WHAT_STOPS, FindBattleFiles(*_Level)))
        return StopSetUp();

    const auto gameInfo = FindGameInfo();
    // A resumed battle keeps its records. A new one without game info goes on for now and is
    // stopped by PrepareBattleMap.
    if (_IsResuming || !gameInfo)
        return;
    // Raised before the first change, so that a failure at any point after it makes StopSetUp
    // clean up.
    _HasChangedSave = true;
    // Forgets the hero of an earlier battle; PrepareBattleMap later looks up the one that has been
    // set since.
    gameInfo->SetMainBattleCharacterID(0);
    ClearSavedBattle();
    QVLib::cSingleton<cStatusManager>::Instance()->RemoveAllStatus();
}

// Has three outcomes. A resumed battle keeps its records and stays; a new one that has changed
// nothing goes straight to the main menu; a new one that has changed the save clears its records
// first and then saves. The second also covers a level that was not found, so _Level is not read
// there.
void cBattleSystem::StopSetUp()
{
    _IsExiting = true;
    // The steps still queued count on what the failed one should have left, such as _Level.
    Game().CancelLoading();
    // A battle under way stays where it was, to be resumed once what it lacks is back: from the main menu another
    // battle would take the place of its units.
    if (_IsResuming)
        return;
    _SaveScope.reset();
    // Reading the flag also lowers it, so the clean-up runs once even if the set-up is stopped
    // again.
    if (!std::exchange(_HasChangedSave, false))
        return Game().GoMainState();
    // A battle half made would be saved with the units that it has so far. Left as started, the level would later be
    // resumed with the units of whichever battle was fought next.
    ClearSavedBattle();
    QVLib::cSingleton<cStatusManager>::Instance()->RemoveAllStatus();
    if (_Level->GetIsStarted())
        QVLib::cSingleton<cLevelManager>::Instance()->ResetLevel(_LevelID);
    SaveAndGoToMainMenu();
}

void cBattleSystem::CreateBattleManager()
{
    _BattleManager = std::make_shared<cBattleManager>(this);
}

void cBattleSystem::CreateBattleMapManager()
{
    _BattleMapManager = std::make_shared<cBattleMapManager>(this, _Level->GetMapFile());
}

void cBattleSystem::CreateBattleInfoManager()
{
    _BattleInfoManager = std::make_shared<cBattleInfoManager>(this);
}

void cBattleSystem::CreateBattleSetupManager()
{
    _BattleSetupManager = std::make_shared<cBattleSetupManager>(this);
}

void cBattleSystem::CreateBattleStatusIconManager()
{
    _BattleStatusIconManager = std::make_shared<cBattleStatusIconManager>(this);
}

void cBattleSystem::CreateBattleStatusManager()
{
    _BattleStatusManager = std::make_shared<cBattleStatusManager>(this);
}

void cBattleSystem::CreateBattleCutsceneManager()
{
    _BattleCutsceneManager = std::make_shared<cBattleCutsceneManager>(this);
}

void cBattleSystem::CreateBattleCheckerManager()
{
    _BattleCheckerManager = std::make_shared<cBattleCheckerManager>(this);
}

void cBattleSystem::CreateBattleReportUIManager()
{
    _BattleReportUIManager = std::make_shared<cBattleReportUIManager>(this);
}

// Setup is called after the pointer has been stored, so code that it reaches can already get this
// manager from the battle system.
void cBattleSystem::CreateBattleRewardManager()
{
    _BattleRewardManager = std::make_shared<cBattleRewardManager>(this);
    _BattleRewardManager->Setup();
}

void cBattleSystem::CreateBattleScheduler()
{
    _BattleScheduler = std::make_shared<cBattleScheduler>(this);
}

void cBattleSystem::CreateBattleUIManager()
{
    _BattleUIManager = std::make_shared<cBattleUIManager>(this);
}

void cBattleSystem::CreateCTBManager()
{
    _CTBManager = std::make_shared<cCTBManager>(this);
}

void cBattleSystem::CreatePauseUIManager()
{
    _PauseUIManager = std::make_shared<cPauseUIManager>(this);
}

void cBattleSystem::CreateSkillUIManager()
{
    _SkillUIManager = std::make_shared<cSkillUIManager>(this);
}

void cBattleSystem::CreateBattleOpeningManager()
{
    _BattleOpeningManager = std::make_shared<cBattleOpeningManager>(this);
}

void cBattleSystem::CreateScriptLauncher()
{
    _ScriptLauncher = std::make_shared<cBattleScriptLauncher>(this, _Level->GetScriptFile());
}

void cBattleSystem::CreateAttackAnimationHandler()
{
    _AttackAnimationHandler = std::make_shared<cAttackAnimationHandler>(this);
}

void cBattleSystem::CreateStatusAnimationHandler()
{
    _StatusAnimationHandler = std::make_shared<cStatusAnimationHandler>(this);
}

// Skipped for a started level, whose units come from the save. A call without an error leaves an
// empty text, which PrepareBattleMap does not log.
void cBattleSystem::RunOnSetupHandler()
{
    // Its error waits for the next step, which alone can tell a fault of the script from records that cannot be made.
    if (!_Level->GetIsStarted())
        _OnSetupError = engine::LuaEngine::instance().callForError(_OnSetupHandler).value_or("");
}

// Makes a new battle's records and proves them good enough to begin with: the hero must be found
// and the units must reach the disk. If either fails, the player sees a message and the set-up
// stops.
void cBattleSystem::PrepareBattleMap()
{
    if (_Level->GetIsStarted())
        return;
    _BattleSetupManager->PrepareBattleMap();

    // The script's error alone does not stop the battle. It is added to the log of whichever check
    // fails, as its likely cause, or logged by itself at the end if both pass.
    const QVLib::cBasicString scriptError = std::exchange(_OnSetupError, {});
    const auto gameInfo = FindGameInfo();
    if (!gameInfo || !BattleCharacters().FindBattleCharacter(gameInfo->GetMainBattleCharacterID()))
    {
        engine::log("The battle could not be set up: the hero's record could not be made. " + scriptError);
        engine::showMessageBox("Error", GetText(SET_UP_FAILED_TEXT));
        return StopSetUp();
    }
    // The units go to disk before the battle begins, so that one that a full disk refuses stops it here.
    if (!_SaveScope->SaveTurn())
    {
        engine::log("The battle could not be set up: its units could not be saved. " + scriptError);
        engine::showMessageBox("Error", GetText(SET_UP_FAILED_TEXT));
        return StopSetUp();
    }
    if (!scriptError.empty())
        engine::logError(scriptError);
}

// Runs once the queue is done and picks one of three beginnings: resume a started level, start at
// once when the briefing is skipped, or show the briefing and leave the battle manager inactive
// for now.
void cBattleSystem::FinishSetUp(bool skipInfo)
{
    // Lowered first, so that an exit caused by anything below does not cancel a loading that is
    // already over.
    _IsLoading = false;
    _BattleLayer->SetIsActive(true);
    Game().HideLoadingUI();

    if (_Level->GetIsStarted())
    {
        _BattleManager->Activate();
        // The units are put on the map before LoadBattle lets the battle go on with them.
        _BattleMapManager->LoadBattleCharacter();
        _BattleManager->LoadBattle();
    }
    else if (skipInfo)
    {
        _BattleManager->Activate();
        _BattleManager->BattleStart();
    }
    else
    {
        _BattleInfoManager->Activate();
        QVLib::cSingleton<cFlowControlSystem>::Instance()->NotifyOnBattleSetup();
    }
}

// Leaves the battle for good, won or not: its records are cleared and the level is no longer
// started. A repeated call shows the loading indicator and does nothing more.
void cBattleSystem::Exit(bool isWin, bool)
{
    ShowLoadingIndicator();
    if (_IsExiting)
        return;
    // Set before anything else: the exit may come from a hook, and the flow must not go on with an emptied battle.
    _IsExiting = true;
    if (_IsLoading)
        Game().CancelLoading();

    // Has to precede ClearSavedBattle, which resets the statistics that hold the count.
    LogManualEndTurns(_LevelID);
    // From here on SaveTurn refuses, so no turn can be saved from records that are being cleared.
    _SaveScope.reset();
    ClearSavedBattle();
    QVLib::cSingleton<cLevelManager>::Instance()->ResetLevel(_LevelID);
    if (isWin)
        LeaveAsWinner();
    else
        SaveAndGoToMainMenu();
}

// Does not save by itself. Exit and StopSetUp do so afterwards, so that the cleared units and the
// reset level are written together.
void cBattleSystem::ClearSavedBattle()
{
    BattleCharacters().RemoveAllBattleCharacter();
    Statistics().Reset();
    QVLib::cSingleton<cBattleCheckerInfoManager>::Instance()->RemoveBattleCheckerInfo(_LevelID);
}

// Works without a battle object, so it loads the three kinds of records itself instead of relying
// on the loading steps. With a started level it returns at once, since the records are then needed
// to resume it.
void cBattleSystem::ClearLeftBattle()
{
    if (QVLib::cSingleton<cLevelManager>::Instance()->FindStartedLevel())
        return;
    BattleCharacters().Load();
    const auto checkers = QVLib::cSingleton<cBattleCheckerInfoManager>::Instance();
    checkers->Load();
    const auto statuses = QVLib::cSingleton<cStatusManager>::Instance();
    statuses->Load();
    // A save that holds no battle is left as it is.
    if (BattleCharacters().FindAllBattleCharacter().empty() && checkers->FindAllBattleCheckerInfo().empty() &&
        statuses->FindAllStatus().empty())
        return;
    BattleCharacters().RemoveAllBattleCharacter();
    Statistics().Reset();
    // Removes the conditions of every level, unlike ClearSavedBattle: with no level started, there
    // is no ID to pick them by.
    checkers->RemoveAllBattleCheckerInfo();
    statuses->RemoveAllStatus();
    cData::Instance()->SaveEverything();
}

void cBattleSystem::KeepWin()
{
    // The battle's own records stay as they are until the exit, for the report; a level that is not started is never
    // resumed from them, and a start that finds no battle under way clears them.
    _SaveScope.reset();
    QVLib::cSingleton<cLevelManager>::Instance()->ResetLevel(_LevelID);
    const auto gameInfo = FindGameInfo();
    // Never lowers the team level: winning level 5 at team level 3 gives 6, while winning level 2
    // again at 6 leaves 6. For the same reason a second call, as from Exit after the win was
    // already kept, does not raise it further.
    gameInfo->SetTeamLevel(std::max<int>(gameInfo->GetTeamLevel(), _LevelID + 1));
    _Level->Clear();
    // Written at once, so the win does not depend on how the report or the exit goes.
    cData::Instance()->SaveEverything();
}

// Answers false when the units could not be saved, and also once KeepWin or Exit has dropped the
// scope.
bool cBattleSystem::SaveTurn()
{
    if (_SaveScope)
        return _SaveScope->SaveTurn();
    engine::logError("A turn began in a battle that is over.");
    return false;
}

// The win is on disk before the flow system takes over. The way to the main menu is handed to it
// as a callback, so the flow decides when the battle is really left.
void cBattleSystem::LeaveAsWinner()
{
    KeepWin();
    QVLib::cSingleton<cFlowControlSystem>::Instance()->NotifyOnBattleEnded(SaveAndGoToMainMenu);
}

// Needs the level that FindLevel has set, so it must not be called before that step has succeeded.
void cBattleSystem::StepLevelTimeTick()
{
    _Level->StepTimeTick();
}
