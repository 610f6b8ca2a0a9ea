/*
 * Enables the coin offers by what the player can pay and passes the enlisting buttons on to the
 * manager as counts of 1 or 5. While the screen is on stage the tavern music plays and the purse
 * labels follow the player's money; onExit ends both.
 */
#include "Classes/MainMenuSystem/Tavern/TavernUI.h"

#include "Classes/GameSystem/Sound/SoundManager.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Classes/MainMenuSystem/Tavern/TavernManager.h"

namespace
{

constexpr unsigned SINGLE_COUNT = 1;
constexpr unsigned MULTIPLE_COUNT = 5;

}

std::shared_ptr<cTavernUI> cTavernUI::Create(cTavernManager* manager)
{
    return LoadFor(&cTavernUI::_Manager, manager);
}

void cTavernUI::RefreshGameInfo()
{
    _Purse.Refresh();
    const std::int64_t coin = PlayerInfo().GetCoin();
    // Exactly enough is enough: if the manager asks 500 for this count, 500 coins enable the
    // button and 499 disable it.
    _CoinSingleButton->setEnabled(coin >= _Manager->GetCoinRequirement(SINGLE_COUNT));
    _CoinMultipleButton->setEnabled(coin >= _Manager->GetCoinRequirement(MULTIPLE_COUNT));
}

void cTavernUI::onEnter()
{
    Sounds().PlayTavernBGM();
    Layer::onEnter();
    RefreshGameInfo();
    _Purse.FollowMoney();
}

void cTavernUI::onExit()
{
    Layer::onExit();
    // Pairs with FollowMoney in onEnter, so the labels stop following once the screen has left the
    // stage.
    _Purse.StopFollowingMoney();
    Sounds().PlayMainMenuBGM();
}

void cTavernUI::Bind(cLayoutBinder& layout)
{
    _Purse.Bind(layout);
    layout.Member("_CoinSingleButton", _CoinSingleButton);
    layout.Member("_CoinMultipleButton", _CoinMultipleButton);
    layout.Button("OnCoinSingleEnListButtonClicked", [this] { _Manager->CoinEnlist(SINGLE_COUNT); });
    layout.Button("OnCoinMultipleEnListButtonClicked", [this] { _Manager->CoinEnlist(MULTIPLE_COUNT); });
    layout.Button("OnMoneySingleEnListButtonClicked", [this] { _Manager->MoneyEnlist(SINGLE_COUNT); });
    layout.Button("OnMoneyMultipleEnListButtonClicked", [this] { _Manager->MoneyEnlist(MULTIPLE_COUNT); });
    layout.Button("OnCloseButtonClicked", [this] { _Manager->SetIsActive(false); });
}
