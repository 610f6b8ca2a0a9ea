#pragma once

#include "Library/QVLib/Containers.h"
#include "Library/QVLib/Event.h"

#include <memory>

class cMainMenu;
class cMainMenuSystem;
class cPurchaseLog;

/// Runs the main menu: its level strip, the ways to the other screens, and the payouts that wait for the player.
class cMainMenuManager : public std::enable_shared_from_this<cMainMenuManager>
{
public:
    using RetryList = QVLib::cVector<std::shared_ptr<const cPurchaseLog>>;

    explicit cMainMenuManager(cMainMenuSystem* owner);
    ~cMainMenuManager();

    cMainMenuSystem* GetOwner() const { return _Owner; }

    void Activate();

    void ShowCharacterListUI();
    void ShowTavernUI();
    void ShowMysterUI();
    void EnterBattle(unsigned levelID);

    /// True while the countdown has no target; the clock plays no part in it.
    bool IsLoginRewardTimeReady() const;
    void SetIsShowLoginButton(bool show);
    /// Asks the server for the time and restarts the login reward's countdown from it.
    void UpdateTimeInterval();

    /// Retries the list's last purchase, or all unfinished ones without a list. The payouts follow the last retry.
    void HandlerIAPRetry(std::shared_ptr<RetryList> logs);
    void HandlerSystemReward();
    void HandlerReferralReward();

private:
    void AddLevels();
    void SetUpLoginReward();
    void UnregisterHandlers();
    void SetCountdown(int serverTime);
    void FinishRetry(const std::shared_ptr<RetryList>& logs, bool carriedOut, bool paid, int amount);

    cMainMenuSystem* _Owner;
    std::shared_ptr<cMainMenu> _MainMenu;
    QVLib::EventHandlerPtr _LoginRewardTimeHandler;
    QVLib::EventHandlerPtr _ForegroundHandler;
};
