#pragma once

#include "Library/QVLib/Event.h"

namespace engine
{
class Label;
}
class cLayoutBinder;

/// The player's coin, money and team level, as a screen's "_CoinLabel", "_MoneyLabel" and "_LevelLabel" show them.
class cPurseLabels
{
public:
    ~cPurseLabels() { StopFollowingMoney(); }

    void Bind(cLayoutBinder& layout);
    /// For a screen that has bound the labels itself.
    void Use(std::shared_ptr<engine::Label> coin, std::shared_ptr<engine::Label> money,
             std::shared_ptr<engine::Label> level);
    void Refresh();

    /// Money can be bought while the screen is open, so its label keeps itself up to date.
    void FollowMoney();
    void StopFollowingMoney();

private:
    std::shared_ptr<engine::Label> _CoinLabel;
    std::shared_ptr<engine::Label> _MoneyLabel;
    std::shared_ptr<engine::Label> _LevelLabel;
    QVLib::EventHandlerPtr _MoneyHandler;
};
