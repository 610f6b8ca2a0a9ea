/*
 * Switches the game between its states and keeps the services that outlive them. Each Go... method
 * wraps its change in RequestChange, which runs it on the next tick; ChangeState then leaves the
 * old state, waits one more tick, purges the caches and enters the new one. The flag
 * _IsChangePending covers that whole stretch and is cleared only by FinishChange. Apart from this,
 * a failed save starts a retry that runs by timer, or by TickInBackground while no frames run,
 * until the waiting data is written.
 */
#include "Classes/GameSystem/GameSystem.h"

#include "Classes/Data/Data.h"
#include "Classes/GameSystem/IAPUIManager/IAPUIManager.h"
#include "Classes/GameSystem/LoadingManager/LoadingManager.h"
#include "Classes/GameSystem/Platform/Platform.h"
#include "Classes/GameSystem/Sound/SoundManager.h"
#include "Classes/GameSystem/States/BattleState.h"
#include "Classes/GameSystem/States/LoadingState.h"
#include "Classes/GameSystem/States/MainState.h"
#include "Classes/GameSystem/States/OrbelState.h"
#include "Classes/GameSystem/States/StoryState.h"
#include "Classes/GameSystem/States/TitleState.h"
#include "Classes/GameSystem/TapSignal/TapSignalManager.h"
#include "Classes/Misc/Notification/SaveFailedNotice.h"
#include "Classes/Misc/Timer/Timer.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Library/FTC/AnimationCache.h"
#include "Library/QVLib/Data/Sqlite.h"

#include <utility>

namespace
{

/// Seconds between tries to write what a failed save left.
constexpr float SAVE_RETRY_INTERVAL = 3;

// Runs after the old state's Exit and before the next state's Enter, so what the new state needs
// is loaded anew.
void PurgeCaches()
{
    Sounds().UnloadAllSFX();
    QVLib::cSingleton<FTC::AnimationCache>::Instance()->Clear();
    engine::director().purgeCaches();
}

}

cGameSystem::cGameSystem()
    : _IAPUIManager(std::make_shared<cIAPUIManager>()), _LoadingManager(std::make_shared<cLoadingManager>()),
      _WhiteLayer(MakeEngineObject<engine::ColorLayer>(engine::White)), _TapSignalManager(cTapSignalManager::create())
{
}

cGameSystem::~cGameSystem() = default;

bool cGameSystem::Run()
{
    _TapSignalManager->Active();
    GoOrbelState();
    return true;
}

void cGameSystem::Shutdown()
{
    // Leaves at once and not by RequestChange, so it does not depend on another tick.
    LeaveState();
}

void cGameSystem::GoOrbelState()
{
    RequestChange([this] { ChangeState(std::make_shared<cOrbelState>()); });
}

void cGameSystem::GoLoadingState()
{
    RequestChange([this] { ChangeState(std::make_shared<cLoadingState>()); });
}

void cGameSystem::GoTitleState()
{
    RequestChange([this] { ChangeState(std::make_shared<cTitleState>()); });
}

void cGameSystem::GoStoryState()
{
    RequestChange([this] { ChangeState(std::make_shared<cStoryState>()); });
}

void cGameSystem::GoMainState()
{
    RequestChange([this] {
        const auto state = std::make_shared<cMainState>();
        // The menu system is fetched only after Enter has returned, so GetMainMenuSystem is still
        // empty for code that runs inside Enter. GoBattleState does the same with the battle
        // system.
        ChangeState(state, [this, state] { _MainMenuSystem = state->GetMainMenuSystem(); });
    });
}

void cGameSystem::GoBattleState(unsigned levelID, bool resume)
{
    RequestChange([this, levelID, resume] {
        const auto state = std::make_shared<cBattleState>(levelID, resume);
        ChangeState(state, [this, state] { _BattleSystem = state->GetBattleSystem(); });
    });
}

void cGameSystem::TellSaveFailed(bool isDiskFull)
{
    cSaveFailedNotice::ShowOverScene(isDiskFull);
    // The notice appears for each failure, but one retry timer is enough for all of them.
    if (_SaveRetry)
        return;
    _SaveRetry = cTimer::create([this](float) { RetrySave(); }, SAVE_RETRY_INTERVAL, cTimer::REPEAT_FOREVER,
                                SAVE_RETRY_INTERVAL);
}

void cGameSystem::TickInBackground(float seconds)
{
    if (!_SaveRetry)
        return;
    // Ticks of 1.25 seconds add up to 1.25, 2.5 and 3.75, so the third one retries. The count then
    // restarts at 0 and the extra 0.75 is dropped.
    _BackgroundTimeSinceRetry += seconds;
    if (_BackgroundTimeSinceRetry < SAVE_RETRY_INTERVAL)
        return;
    _BackgroundTimeSinceRetry = 0;
    RetrySave();
}

void cGameSystem::RetrySave()
{
    const auto data = QVLib::cSingleton<cData>::Instance();
    // The member is emptied before the timer stops, so a later failure can start a new one. The
    // temporary pointer keeps the timer alive until Stop returns, even when this runs from the
    // timer's own callback.
    if (data->SaveWaiting() && !data->HasFailed())
        std::exchange(_SaveRetry, nullptr)->Stop();
}

QVLib::cBasicString cGameSystem::SetUpDocumentPath(const QVLib::cBasicString& folder)
{
    QVLib::QVData::SetTemporaryDirectory(GetCacheDir());
    return SetUpDataPath(folder);
}

void cGameSystem::PushLoadingStep(std::function<void()> step, int weight)
{
    _LoadingManager->Push(std::move(step), weight);
}

void cGameSystem::RunLoading(std::function<void()> onFinished, bool showTips)
{
    _LoadingManager->Run(std::move(onFinished), showTips);
}

void cGameSystem::CancelLoading()
{
    _LoadingManager->Cancel();
}

void cGameSystem::HideLoadingUI()
{
    _LoadingManager->HideLoadingUI();
}

void cGameSystem::SetIsShowWhiteLayer(bool show)
{
    // Taken off first in either case, so showing it twice does not add it twice, and a layer left
    // on an earlier scene moves to the running one. The member keeps the layer alive while it has
    // no parent.
    _WhiteLayer->removeFromParent();
    if (show)
        engine::director().runningScene()->addChild(_WhiteLayer.get());
}

void cGameSystem::RequestChange(std::function<void()> change)
{
    // A second request is dropped, not queued: GoStoryState followed by GoTitleState in the same
    // tick leads to the story. This also holds for a request made inside a state's Enter, since
    // the flag is cleared only afterwards.
    if (_IsChangePending)
        return;
    _IsChangePending = true;
    cTimer::Once(std::move(change));
}

void cGameSystem::ChangeState(std::shared_ptr<cGameState> state, std::function<void()> continuation)
{
    LeaveState();
    if (!state)
        return FinishChange(continuation);

    // The old screens stay in view for a tick, but the managers that their buttons call are gone.
    engine::director().touchDispatcher().setEnabled(false);

    // A tick later the old state's nodes have been released, so the purge can free what they held.
    cTimer::Once([this, state, continuation] {
        PurgeCaches();
        engine::director().touchDispatcher().setEnabled(true);
        _State = state;
        _State->Enter();
        FinishChange(continuation);
    });
}

void cGameSystem::LeaveState()
{
    if (!_State)
        return;
    // Steps that the old state has queued must not run once it is gone.
    CancelLoading();
    // The menu and battle systems are reset only after Exit, so the leaving state can still reach
    // them through the getters.
    _State->Exit();
    _State = nullptr;
    ResetSystem();
}

void cGameSystem::FinishChange(const std::function<void()>& continuation)
{
    if (continuation)
        continuation();
    _IsChangePending = false;
}

void cGameSystem::ResetSystem()
{
    _MainMenuSystem = nullptr;
    _BattleSystem = nullptr;
}
