/*
 * Writes the player's coin, money and team level into three labels. Bind or Use has to supply the
 * labels first, as neither Refresh nor the money handler checks them for null. After FollowMoney,
 * the handler updates the money label alone; coin and level change on screen with the next
 * Refresh.
 */
#include "Classes/MainMenuSystem/PurseLabels.h"

#include "Classes/MainMenuSystem/Player.h"
#include "Classes/Misc/Layout/LayoutBinder.h"
#include "Classes/Misc/Layout/NumberText.h"
#include "Engine/Scene/Label.h"

void cPurseLabels::Bind(cLayoutBinder& layout)
{
    layout.Member("_CoinLabel", _CoinLabel);
    layout.Member("_MoneyLabel", _MoneyLabel);
    layout.Member("_LevelLabel", _LevelLabel);
}

void cPurseLabels::Use(std::shared_ptr<engine::Label> coin, std::shared_ptr<engine::Label> money,
                       std::shared_ptr<engine::Label> level)
{
    _CoinLabel = std::move(coin);
    _MoneyLabel = std::move(money);
    _LevelLabel = std::move(level);
}

void cPurseLabels::Refresh()
{
    _CoinLabel->setText(NumberText(PlayerInfo().GetCoin()));
    _MoneyLabel->setText(NumberText(PlayerInfo().GetMoney()));
    _LevelLabel->setText(NumberText(PlayerInfo().GetTeamLevel()));
}

void cPurseLabels::FollowMoney()
{
    // Drops an earlier handler, so that a second call does not leave two registered.
    StopFollowingMoney();
    _MoneyHandler = QVLib::cEventDispatcherCenter::Instance()->RegisterEventHandler<cMoneyModifiedEventHandler>(
        [this](const cGameInfo& gameInfo) {
            _MoneyLabel->setText(NumberText(gameInfo.GetMoney()));
            return true;
        });
}

void cPurseLabels::StopFollowingMoney()
{
    if (_MoneyHandler)
        QVLib::cEventDispatcherCenter::Instance()->UnregisterEventHandler(_MoneyHandler);
    // Cleared so that a later call, such as the destructor's, does not unregister the same handler
    // twice.
    _MoneyHandler = nullptr;
}
