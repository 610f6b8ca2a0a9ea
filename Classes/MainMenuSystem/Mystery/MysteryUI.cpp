/*
 * Shows the prices of the two draws beside the player's purse, and passes each press on to the
 * manager that Create stores in _Manager. Bind ties labels and buttons to the layout by name.
 * Entering the scene refreshes every figure and starts following money; leaving it stops that and
 * brings back the main menu's music.
 */
#include "Classes/MainMenuSystem/Mystery/MysteryUI.h"

#include "Classes/GameSystem/Sound/SoundManager.h"
#include "Classes/MainMenuSystem/Mystery/MysteryManager.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Library/QVLib/Format.h"

namespace
{

constexpr char PRICE_FORMAT[] = "%1m";

}

std::shared_ptr<cMysteryUI> cMysteryUI::Create(cMysteryManager* manager)
{
    return LoadFor(&cMysteryUI::_Manager, manager);
}

void cMysteryUI::Refresh()
{
    _Purse.Refresh();
    _PriceLabel->setText(QVLib::MakeFormatText(PRICE_FORMAT, _Manager->GetMoneyRequirement()));
    _CoinPriceLabel->setText(QVLib::MakeFormatText(PRICE_FORMAT, _Manager->GetCoinRequirement()));
    // The coin draw is blocked here when coins run short: at a requirement of 10, 9 coins disable
    // the button and 10 enable it.
    _CoinButton->setEnabled(PlayerInfo().GetCoin() >= _Manager->GetCoinRequirement());
}

void cMysteryUI::onEnter()
{
    Sounds().PlayMysteryBGM();
    ClipLayer::onEnter();
    Refresh();
    _Purse.FollowMoney();
}

void cMysteryUI::onExit()
{
    ClipLayer::onExit();
    _Purse.StopFollowingMoney();
    Sounds().PlayMainMenuBGM();
}

void cMysteryUI::Bind(cLayoutBinder& layout)
{
    _Purse.Bind(layout);
    layout.Member("_PriceLabel", _PriceLabel);
    layout.Member("_CoinPriceLabel", _CoinPriceLabel);
    layout.Member("_CoinButton", _CoinButton);
    layout.Button("OnRandomClicked", [this] { _Manager->RandomItem(); });
    layout.Button("OnCoinRandomClicked", [this] { _Manager->CoinRandomItem(); });
    layout.Button("OnCloseButtonClicked", [this] { _Manager->SetIsActive(false); });
}
