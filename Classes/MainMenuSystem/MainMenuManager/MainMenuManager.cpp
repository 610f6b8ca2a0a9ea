/*
 * Fills the level strip when built. Activate then shows the menu, starts the login reward's
 * countdown and works through unfinished purchases one at a time, and when none is left the
 * pending system and referral rewards are credited. The server, store and timer answer later, so
 * their callbacks hold a weak pointer and skip a manager that is gone. The menu itself may be null
 * after a failed creation, and the purchases and payouts run even then.
 */
#include "Classes/MainMenuSystem/MainMenuManager/MainMenuManager.h"
#include "Classes/Data/Data.h"
#include "Classes/MainMenuSystem/BarrackUIManager/BarrackCharacterListManager.h"

#include "Classes/Command/CommandCenter.h"
#include "Classes/Command/DialogBoxCommand.h"
#include "Classes/Command/Prompts.h"
#include "Classes/Command/ServerCommands.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/Data/LoginRewardDataManager.h"
#include "Classes/Data/PurchaseLogManager.h"
#include "Classes/GameSystem/ApplicationDelegate.h"
#include "Classes/GameSystem/Flow/FlowControlSystem.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/Store/Store.h"
#include "Classes/MainMenuSystem/CheckInviteCodeManager/CheckInviteCodeManager.h"
#include "Classes/MainMenuSystem/LoginRewardManager/LoginRewardManager.h"
#include "Classes/MainMenuSystem/MainMenuManager/LevelSlot.h"
#include "Classes/MainMenuSystem/MainMenuManager/LoginRewardButton.h"
#include "Classes/MainMenuSystem/MainMenuManager/MainMenu.h"
#include "Classes/MainMenuSystem/MainMenuManager/ReferralButton.h"
#include "Classes/MainMenuSystem/MainMenuSystem.h"
#include "Classes/MainMenuSystem/Mystery/MysteryManager.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Classes/MainMenuSystem/Tavern/TavernManager.h"
#include "Classes/Misc/DialogBox/DialogBox.h"
#include "Classes/Misc/DialogBox/LoadingIndicator.h"
#include "Classes/Misc/Timer/Timer.h"
#include "Engine/Core/Clock.h"

#include <algorithm>

using QVLib::cSingleton;

namespace
{

constexpr unsigned PROLOGUE_LEVEL_ID = 0;
constexpr float NEVER_CLOSES = -1;

std::shared_ptr<const cLoginRewardData> CurrentLoginReward()
{
    return cSingleton<cLoginRewardDataManager>::Instance()->GetCurrentLoginRewardData();
}

/// Blocks the screen behind a notice, and returns the function that lifts both.
std::function<void()> ShowRetryingNotice()
{
    ShowLoadingIndicator();
    const auto notice = std::make_shared<cDialogBoxCommand>(
        cDialogBox::Create(cLanguageManager::Instance()->GetIAPRetryingMessage(), NEVER_CLOSES, nullptr));
    cSingleton<cCommandCenter>::Instance()->Push(notice);
    // The function shares ownership of the command, so it can still withdraw the notice long after
    // this call has returned.
    return [notice] {
        notice->Withdraw();
        HideLoadingIndicator();
    };
}

// Credits the amount and resets its pending counter in one player action, so that a later run does
// not find the same amount again. Zero or less changes nothing and shows no alert; 50 adds 50 to
// the money, then shows the message.
void PayOut(std::int64_t amount, void (cGameInfo::*resetPending)(), const QVLib::cBasicString& message)
{
    if (amount <= 0)
        return;
    cSingleton<cGameInfoManager>::Instance()->SavePlayerAction([&](cGameInfo& info) {
        info.ModifyMoney(amount);
        std::invoke(resetPending, info);
    });
    PushAlert(message);
}

}

cMainMenuManager::cMainMenuManager(cMainMenuSystem* owner) : _Owner(owner), _MainMenu(cMainMenu::Create(this))
{
    // Within the constructor weak_from_this() is still empty, so the work that relies on it has to
    // wait for Activate.
    if (_MainMenu)
        AddLevels();
}

cMainMenuManager::~cMainMenuManager()
{
    // The handlers capture a plain this and must not outlive the manager.
    UnregisterHandlers();
}

// Sorting makes the strip follow the IDs, whatever order the level manager returns. IDs 3, 0 and 1
// give slots for 1 and 3, as the prologue gets none.
void cMainMenuManager::AddLevels()
{
    QVLib::cVector<unsigned> levelIDs;
    for (const auto& level : cSingleton<cLevelManager>::Instance()->FindAllLevels())
        levelIDs.push_back(level->GetLevelID());
    std::sort(levelIDs.begin(), levelIDs.end());

    for (const unsigned levelID : levelIDs)
    {
        if (levelID != PROLOGUE_LEVEL_ID)
            _MainMenu->AddLevel(cLevelSlot::Create(levelID));
    }
}

void cMainMenuManager::Activate()
{
    if (_MainMenu)
        _Owner->GetContainerLayer()->addChild(_MainMenu.get());
    cSingleton<cFlowControlSystem>::Instance()->NotifyOnShowMainMenu(nullptr);

    // SetUpLoginReward and the referral button use _MainMenu unchecked, so both stay behind this
    // test.
    if (_MainMenu)
    {
        SetUpLoginReward();
        _MainMenu->GetReferralButton()->SetOnClicked([this] { _Owner->GetCheckInviteCodeManager()->Activate(); });
    }
    HandlerIAPRetry(nullptr);
}

void cMainMenuManager::ShowCharacterListUI()
{
    _Owner->GetBarrackCharacterListManager()->SetIsActive(true);
}

void cMainMenuManager::ShowTavernUI()
{
    _Owner->GetTavernManager()->SetIsActive(true);
}

void cMainMenuManager::ShowMysterUI()
{
    _Owner->GetMysteryManager()->SetIsActive(true);
}

void cMainMenuManager::EnterBattle(unsigned levelID)
{
    cSingleton<cGameSystem>::Instance()->GoBattleState(levelID, false);
}

bool cMainMenuManager::IsLoginRewardTimeReady() const
{
    return _MainMenu && _MainMenu->GetLoginRewardButton()->IsReady();
}

void cMainMenuManager::SetIsShowLoginButton(bool show)
{
    if (_MainMenu)
        _MainMenu->GetLoginRewardButton()->setVisible(show);
}

// May run again: the old handlers go first, or one event would restart the countdown twice.
// Without a current reward the button is hidden, and no handler is registered.
void cMainMenuManager::SetUpLoginReward()
{
    UnregisterHandlers();
    if (!CurrentLoginReward())
        return SetIsShowLoginButton(false);

    UpdateTimeInterval();
    const auto restartCountdown = [this](const auto&) {
        UpdateTimeInterval();
        return true;
    };
    const auto& events = QVLib::cEventDispatcherCenter::Instance();
    _LoginRewardTimeHandler = events->RegisterEventHandler<cLastLoginRewardTimeModifiedEventHandler>(restartCountdown);
    _ForegroundHandler = events->RegisterEventHandler<cWillEnterForegroundEventHandler>(restartCountdown);
    _MainMenu->GetLoginRewardButton()->SetOnClicked([this] { _Owner->GetLoginRewardManager()->Activate(); });
}

// Empties each member as it hands the handler over, so a second call finds nothing left to
// unregister.
void cMainMenuManager::UnregisterHandlers()
{
    for (QVLib::EventHandlerPtr* handler : {&_LoginRewardTimeHandler, &_ForegroundHandler})
    {
        if (*handler)
            QVLib::cEventDispatcherCenter::Instance()->UnregisterEventHandler(std::exchange(*handler, nullptr));
    }
}

void cMainMenuManager::UpdateTimeInterval()
{
    PushCommand<cRequestServerTimeCommand>([weakSelf = weak_from_this()](int serverTime, bool succeeded) {
        const auto self = weakSelf.lock();
        if (self && succeeded)
            self->SetCountdown(serverTime);
    });
}

// Moves the due time from the server's clock to the local one. With the local clock at 1050, the
// server at 1000, the last reward at 900 and an interval of 300, the lead is 50 and the target
// 1250, which is 200 seconds ahead on either clock.
void cMainMenuManager::SetCountdown(int serverTime)
{
    // Looked up again, since the reward may have changed while the request was out.
    const auto reward = CurrentLoginReward();
    if (!reward || !_MainMenu)
        return;
    const std::int64_t deviceLead = engine::clock::seconds() - serverTime;
    const std::int64_t dueTime = deviceLead + LastLoginRewardTime(serverTime) + reward->GetInterval();
    _MainMenu->GetLoginRewardButton()->SetTargetTime(static_cast<int>(dueTime));
}

// Each round takes the last log; FinishRetry removes it and calls again with the same list. Null
// fetches the logs, whereas an empty list ends the chain, so the two must not be confused. Logs A
// and B are tried as B, then A, and the payouts follow.
void cMainMenuManager::HandlerIAPRetry(std::shared_ptr<RetryList> logs)
{
    if (!logs)
        logs = std::make_shared<RetryList>(cSingleton<cPurchaseLogManager>::Instance()->FindRetryPurchaseLog());
    const auto hideNotice = ShowRetryingNotice();

    if (logs->empty())
    {
        cTimer::Once([weakSelf = weak_from_this(), hideNotice] {
            hideNotice();
            if (const auto self = weakSelf.lock())
            {
                self->HandlerSystemReward();
                self->HandlerReferralReward();
            }
        });
        return;
    }

    const auto log = logs->back();
    GetStore()->Retry(log->GetTransactionID(), log->GetProductID(),
                      [weakSelf = weak_from_this(), hideNotice, logs](bool carriedOut, bool paid, int amount) {
                          // Lifted before the manager is looked up, as in the empty case above, or
                          // the notice would stay on screen when the manager is gone.
                          hideNotice();
                          if (const auto self = weakSelf.lock())
                              self->FinishRetry(logs, carriedOut, paid, amount);
                      });
}

// A retry that was not carried out moves on without an alert. Otherwise the next round is handed
// to the alert as its callback.
void cMainMenuManager::FinishRetry(const std::shared_ptr<RetryList>& logs, bool carriedOut, bool paid, int amount)
{
    const auto retryNext = [weakSelf = weak_from_this(), logs] {
        logs->pop_back();
        if (const auto self = weakSelf.lock())
            self->HandlerIAPRetry(logs);
    };
    if (!carriedOut)
        return retryNext();

    const auto& language = cLanguageManager::Instance();
    PushAlert(paid ? language->GetIAPRetrySuccessMessage(amount) : language->GetIAPRetryFaildMessage(), retryNext);
}

void cMainMenuManager::HandlerSystemReward()
{
    // Read once before the reset, so that the credit and the message agree on the amount.
    const std::int64_t amount = PlayerInfo().GetSystemReward();
    PayOut(amount, &cGameInfo::ResetSystemReward, cLanguageManager::Instance()->GetSystemMoneyString(amount));
}

void cMainMenuManager::HandlerReferralReward()
{
    const std::int64_t amount = PlayerInfo().GetReferralReward();
    PayOut(amount, &cGameInfo::ResetReferralReward, cLanguageManager::Instance()->GetReferralMoneyString(amount));
}
