#pragma once

#include <memory>

class cBattleSystem;
class cPauseUI;

/// Shows the pause screen and carries out its buttons.
class cPauseUIManager
{
public:
    explicit cPauseUIManager(cBattleSystem* battle);

    void Show();
    void Hide();

    void OnBack();
    void OnQuitBattle();
    void OnIAP();
    void OnHelp();
    void OnSetting();

private:
    cBattleSystem* _BattleSystem;
    std::shared_ptr<cPauseUI> _PauseUI;
};
