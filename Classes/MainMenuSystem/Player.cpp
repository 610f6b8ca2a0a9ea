/*
 * Gives the menu screens short access to the player's record and characters, and to a few steps
 * that they share.
 */
#include "Classes/MainMenuSystem/Player.h"

#include "Classes/Command/Prompts.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/IAPUIManager/IAPUIManager.h"

#include <algorithm>

using QVLib::cSingleton;

cGameInfo& PlayerInfo()
{
    return *cSingleton<cGameInfoManager>::Instance()->GetGameInfo();
}

cCharacterManager& PlayerCharacters()
{
    return *QVLib::cSingleton<cCharacterManager>::Instance();
}

int LastLoginRewardTime(int serverTime)
{
    // A claim stored as 500 while the server says 300 is saved as 300; one stored as 200 is left
    // alone.
    if (PlayerInfo().GetLastLoginRewardTime() > serverTime)
    {
        cSingleton<cGameInfoManager>::Instance()->SavePlayerAction(
            [serverTime](cGameInfo& info) { info.SetLastLoginRewardTime(serverTime); });
    }
    return std::min(PlayerInfo().GetLastLoginRewardTime(), serverTime);
}

bool RequireMoney(int price)
{
    if (PlayerInfo().TryModifyMoney(-price))
        return true;
    // The answer stays false whatever the purchase screen leads to, so the caller has to ask again
    // after a purchase.
    cSingleton<cGameSystem>::Instance()->GetIAPUIManager()->SetIsActive(true);
    return false;
}

void ShowAlert(const QVLib::cBasicString& textKey)
{
    PushAlert(cLanguageManager::Instance()->GetText(textKey));
}
