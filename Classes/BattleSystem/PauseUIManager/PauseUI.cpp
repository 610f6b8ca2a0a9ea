/*
 * Connects the pause popup's layout to its manager: Create() loads the screen with the manager
 * set, Bind() matches members and button callbacks by name, and each click is passed straight on.
 * The popup makes no decisions itself; it only writes the coin and money amounts it is given.
 */
#include "Classes/BattleSystem/PauseUIManager/PauseUI.h"

#include "Classes/BattleSystem/PauseUIManager/PauseUIManager.h"
#include "Classes/Misc/Layout/NumberText.h"

std::shared_ptr<cPauseUI> cPauseUI::Create(cPauseUIManager* manager)
{
    return LoadFor(&cPauseUI::_Manager, manager);
}

void cPauseUI::UpdateCoin(std::int64_t coin)
{
    _CoinLabel->setText(NumberText(coin));
}

void cPauseUI::UpdateMoney(std::int64_t money)
{
    _MoneyLabel->setText(NumberText(money));
}

void cPauseUI::Bind(cLayoutBinder& layout)
{
    layout.Member("_IAPButton", _IAPButton);
    layout.Member("_QuitBattleButton", _QuitBattleButton);
    layout.Member("_BackButton", _BackButton);
    layout.Member("_HelpButton", _HelpButton);
    layout.Member("_SettingButton", _SettingButton);
    layout.Member("_LevelNumLabel", _LevelNumLabel);
    layout.Member("_LevelNameLabel", _LevelNameLabel);
    layout.Member("_CoinLabel", _CoinLabel);
    layout.Member("_MoneyLabel", _MoneyLabel);
    // The handlers read _Manager at the time of the click, so the manager has to exist for as long
    // as the buttons can be pressed.
    layout.Button("OnIAPButtonClicked", [this] { _Manager->OnIAP(); });
    layout.Button("OnQuitBattleButtonClicked", [this] { _Manager->OnQuitBattle(); });
    layout.Button("OnBackButtonClicked", [this] { _Manager->OnBack(); });
    layout.Button("OnHelpButtonClicked", [this] { _Manager->OnHelp(); });
    layout.Button("OnSettingButtonClicked", [this] { _Manager->OnSetting(); });
}
