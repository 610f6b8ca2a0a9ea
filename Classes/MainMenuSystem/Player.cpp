#include "Classes/MainMenuSystem/Player.h"

#include "Classes/Command/CommandCenter.h"
#include "Classes/Command/DialogBoxCommand.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/IAPUIManager/IAPUIManager.h"
#include "Classes/Misc/DialogBox/DialogBox.h"

using QVLib::cSingleton;

cGameInfo& PlayerInfo()
{
    return *cSingleton<cGameInfoManager>::Instance()->GetGameInfo();
}

bool RequireMoney(int price)
{
    if (PlayerInfo().TryModifyMoney(-price))
        return true;
    cSingleton<cGameSystem>::Instance()->GetIAPUIManager()->SetIsActive(true);
    return false;
}

void ShowAlert(const QVLib::cBasicString& textKey)
{
    const QVLib::cBasicString text = cLanguageManager::Instance()->GetText(textKey);
    PushCommand<cDialogBoxCommand>(cDialogBox::Create(text, eDialogBoxButtonType::OK, [] { return true; }));
}

void SaveGame()
{
    cSingleton<cGameSystem>::Instance()->Save();
}
