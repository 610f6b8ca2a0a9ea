#pragma once

#include "Classes/Console/ConsoleBase.h"

class cWeapon;

/// The console page that edits the player's purses, level, roster and progress. Only its "Save" item saves.
class cGameInfoConsole : public cConsoleBase
{
public:
    static std::shared_ptr<cGameInfoConsole> create();

    cGameInfoConsole();

    QVLib::cBasicString GetName() const override { return "GameInfo"; }

    void onEnter() override;

private:
    void SetUpInputField();
    void SetUpMenu();

    void OnRenew();
    std::shared_ptr<cWeapon> AddWeapon();
    void AddCharacter();

    std::shared_ptr<cInputTextField> _CoinField;
    std::shared_ptr<cInputTextField> _MoneyField;
    std::shared_ptr<cInputTextField> _TeamLevelField;
    std::shared_ptr<cInputTextField> _CureField;
    std::shared_ptr<cInputTextField> _WeaponField;
    std::shared_ptr<cInputTextField> _ClassField;
    std::shared_ptr<cInputTextField> _RankField;
};
