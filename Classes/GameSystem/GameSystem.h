#pragma once

#include "Library/QVLib/Singleton.h"
#include "Library/QVLib/String.h"

#include <functional>
#include <memory>

namespace engine
{
class ColorLayer;
}

class cBattleSystem;
class cGameState;
class cIAPUIManager;
class cLoadingManager;
class cMainMenuSystem;
class cTapSignalManager;
class cTimer;

/// The root of the running game: it switches between the game states and owns what lasts for the whole run.
class cGameSystem
{
public:
    cGameSystem();
    ~cGameSystem();

    bool Run();
    void Shutdown();

    // The old state is left on the next tick and the new one entered on the tick after. Until then requests are
    // dropped.
    void GoOrbelState();
    void GoLoadingState();
    void GoTitleState();
    void GoStoryState();
    void GoMainState();
    void GoBattleState(unsigned levelID, bool resume);

    /// Each is empty outside its own state.
    const std::shared_ptr<cMainMenuSystem>& GetMainMenuSystem() const { return _MainMenuSystem; }
    const std::shared_ptr<cBattleSystem>& GetBattleSystem() const { return _BattleSystem; }
    const std::shared_ptr<cIAPUIManager>& GetIAPUIManager() const { return _IAPUIManager; }

    /// Tells the player, without stopping the game, that progress cannot be saved for now, and tries again every few
    /// seconds until what waits is saved.
    void TellSaveFailed(bool isDiskFull);
    /// Goes on with those tries while no frame runs, as in a minimised window.
    void TickInBackground(float seconds);
    /// The writable folder that holds the databases of the given resource folder.
    QVLib::cBasicString SetUpDocumentPath(const QVLib::cBasicString& folder);

    void PushLoadingStep(std::function<void()> step, int weight);
    void RunLoading(std::function<void()> onFinished, bool showTips);
    /// Drops the steps that have not run yet, and the finish function with them.
    void CancelLoading();
    void HideLoadingUI();

    void SetIsShowWhiteLayer(bool show);

private:
    void RequestChange(std::function<void()> change);
    void ChangeState(std::shared_ptr<cGameState> state, std::function<void()> continuation = nullptr);
    void LeaveState();
    void FinishChange(const std::function<void()>& continuation);
    void ResetSystem();
    void RetrySave();

    std::shared_ptr<cMainMenuSystem> _MainMenuSystem;
    std::shared_ptr<cBattleSystem> _BattleSystem;
    std::shared_ptr<cIAPUIManager> _IAPUIManager;
    std::shared_ptr<cGameState> _State;
    std::shared_ptr<cLoadingManager> _LoadingManager;
    std::shared_ptr<engine::ColorLayer> _WhiteLayer;
    std::shared_ptr<cTapSignalManager> _TapSignalManager;
    std::shared_ptr<cTimer> _SaveRetry;
    float _BackgroundTimeSinceRetry = 0;
    bool _IsChangePending = false;
};
