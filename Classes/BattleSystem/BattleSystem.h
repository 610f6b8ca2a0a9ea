#pragma once

#include "Classes/BattleSystem/BattleHandle.h"
#include "Engine/Lua/LuaEngine.h"
#include "Library/QVLib/String.h"

#include <memory>

class cBattleSaveScope;

class cBattleAnimationHandler;
class cBattleCheckerManager;
class cBattleCutsceneManager;
class cBattleInfoManager;
class cBattleLayer;
class cBattleManager;
class cBattleMapManager;
class cBattleOpeningManager;
class cBattleReportUIManager;
class cBattleRewardManager;
class cBattleScheduler;
class cBattleScriptLauncher;
class cBattleSetupManager;
class cBattleStatusIconManager;
class cBattleStatusManager;
class cBattleUIManager;
class cCTBManager;
class cLevel;
class cPauseUIManager;
class cSkillUIManager;
class cStatusAnimationHandler;

/// The root of one battle: it builds and owns every part, and each part reaches its siblings through it.
class cBattleSystem
{
public:
    explicit cBattleSystem(unsigned levelID);
    ~cBattleSystem();
    cBattleSystem(const cBattleSystem&) = delete;
    cBattleSystem& operator=(const cBattleSystem&) = delete;

    /// Queues the loading steps; a getter below is empty until the step of its part has run.
    void SetUp(bool skipInfo);
    /// Clears the saved battle and leaves for the game flow. The second flag has no effect.
    void Exit(bool isWin, bool);
    /// Saves a win as it is shown: its rewards, the cleared level and the company's level, with the battle no longer
    /// one to resume. Its report may then take as long as the player likes, and a kill there loses nothing of it.
    void KeepWin();
    /// The autosave at a turn's start, from which a killed battle resumes this turn.
    bool SaveTurn();
    /// Whether the battle is still to be saved at its turns' starts: until its win is kept or it is left.
    bool IsUnderWay() const { return _SaveScope != nullptr; }
    void StepLevelTimeTick();

    unsigned GetLevelID() const { return _LevelID; }
    bool GetIsExiting() const { return _IsExiting; }
    bool GetIsShowDebugInfo() const { return _IsShowDebugInfo; }
    void SetOnSetupHandler(engine::LuaFunction handler) { _OnSetupHandler = handler; }

    std::shared_ptr<cBattleLayer> GetBattleLayer() const { return _BattleLayer; }
    std::shared_ptr<cBattleCheckerManager> GetBattleCheckerManager() const { return _BattleCheckerManager; }
    std::shared_ptr<cBattleInfoManager> GetBattleInfoManager() const { return _BattleInfoManager; }
    std::shared_ptr<cBattleManager> GetBattleManager() const { return _BattleManager; }
    std::shared_ptr<cBattleMapManager> GetBattleMapManager() const { return _BattleMapManager; }
    std::shared_ptr<cBattleReportUIManager> GetBattleReportUIManager() const { return _BattleReportUIManager; }
    std::shared_ptr<cBattleRewardManager> GetBattleRewardManager() const { return _BattleRewardManager; }
    std::shared_ptr<cBattleScheduler> GetBattleScheduler() const { return _BattleScheduler; }
    std::shared_ptr<cBattleSetupManager> GetBattleSetupManager() const { return _BattleSetupManager; }
    std::shared_ptr<cBattleStatusManager> GetBattleStatusManager() const { return _BattleStatusManager; }
    std::shared_ptr<cBattleStatusIconManager> GetBattleStatusIconManager() const { return _BattleStatusIconManager; }
    std::shared_ptr<cBattleCutsceneManager> GetBattleCutsceneManager() const { return _BattleCutsceneManager; }
    std::shared_ptr<cBattleUIManager> GetBattleUIManager() const { return _BattleUIManager; }
    std::shared_ptr<cCTBManager> GetCTBManager() const { return _CTBManager; }
    std::shared_ptr<cLevel> GetLevel() const { return _Level; }
    std::shared_ptr<cPauseUIManager> GetPauseUIManager() const { return _PauseUIManager; }
    std::shared_ptr<cSkillUIManager> GetSkillUIManager() const { return _SkillUIManager; }
    std::shared_ptr<cBattleOpeningManager> GetBattleOpeningManager() const { return _BattleOpeningManager; }
    std::shared_ptr<cBattleAnimationHandler> GetAttackAnimationHandler() const { return _AttackAnimationHandler; }
    std::shared_ptr<cStatusAnimationHandler> GetStatusAnimationHandler() const { return _StatusAnimationHandler; }

    /// Where no battle is under way, clears what one left in the save, as a kill on the report of a win leaves it: its
    /// units with the weapons and skills that the player does not own, its statistics, conditions and statuses.
    static void ClearLeftBattle();

protected:
    // The loading steps, in their order.
    void LoadBattleCharacters();
    void LoadCheckerInfos();
    void LoadStatuses();
    void FindLevel();
    void CreateBattleManager();
    void CreateBattleMapManager();
    void CreateBattleInfoManager();
    void CreateBattleSetupManager();
    void CreateBattleStatusIconManager();
    void CreateBattleStatusManager();
    void CreateBattleCutsceneManager();
    void CreateBattleCheckerManager();
    void CreateBattleReportUIManager();
    void CreateBattleRewardManager();
    void CreateBattleScheduler();
    void CreateBattleUIManager();
    void CreateCTBManager();
    void CreatePauseUIManager();
    void CreateSkillUIManager();
    void CreateBattleOpeningManager();
    void CreateScriptLauncher();
    void CreateAttackAnimationHandler();
    void CreateStatusAnimationHandler();
    void RunOnSetupHandler();
    void PrepareBattleMap();

private:
    friend class cBattleHandle;

    void RunLoadingStep(void (cBattleSystem::*step)());
    /// Stops the set-up, once its message has been shown. A new battle goes back to the main menu with nothing of it
    /// kept; one under way waits where it was.
    void StopSetUp();
    void FinishSetUp(bool skipInfo);
    void ClearSavedBattle();
    void LeaveAsWinner();

    std::shared_ptr<cBattleLayer> _BattleLayer;
    std::shared_ptr<cBattleCheckerManager> _BattleCheckerManager;
    std::shared_ptr<cBattleInfoManager> _BattleInfoManager;
    std::shared_ptr<cBattleManager> _BattleManager;
    std::shared_ptr<cBattleMapManager> _BattleMapManager;
    std::shared_ptr<cBattleReportUIManager> _BattleReportUIManager;
    std::shared_ptr<cBattleRewardManager> _BattleRewardManager;
    std::shared_ptr<cBattleScheduler> _BattleScheduler;
    std::shared_ptr<cBattleSetupManager> _BattleSetupManager;
    std::shared_ptr<cBattleStatusManager> _BattleStatusManager;
    std::shared_ptr<cBattleStatusIconManager> _BattleStatusIconManager;
    std::shared_ptr<cBattleCutsceneManager> _BattleCutsceneManager;
    std::shared_ptr<cBattleUIManager> _BattleUIManager;
    std::shared_ptr<cCTBManager> _CTBManager;
    std::shared_ptr<cLevel> _Level;
    std::shared_ptr<cPauseUIManager> _PauseUIManager;
    std::shared_ptr<cSkillUIManager> _SkillUIManager;
    std::shared_ptr<cBattleOpeningManager> _BattleOpeningManager;
    const unsigned _LevelID;
    std::shared_ptr<cBattleAnimationHandler> _AttackAnimationHandler;
    std::shared_ptr<cStatusAnimationHandler> _StatusAnimationHandler;
    engine::LuaFunction _OnSetupHandler;
    QVLib::cBasicString _OnSetupError;
    std::shared_ptr<cBattleScriptLauncher> _ScriptLauncher;
    bool _IsLoading = false;
    bool _IsExiting = false;
    /// Whether the level was under way when the set-up began.
    bool _IsResuming = false;
    /// Whether the set-up has changed the save, which a stop then takes back.
    bool _HasChangedSave = false;
    const bool _IsShowDebugInfo = false;
    /// What every cBattleHandle watches.
    std::shared_ptr<cBattleSystem* const> _Lifetime;
    /// From the battle's making until its win is kept or it is left.
    std::unique_ptr<cBattleSaveScope> _SaveScope;
};
