#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

class cBattleReportUIManager;

/// A screen of the report after a battle, which hands control back to the report's manager.
template <class Screen>
class cReportScreen : public cLayoutScreen<Screen>
{
public:
    static std::shared_ptr<Screen> Create(cBattleReportUIManager* manager)
    {
        auto screen = cLayoutScreen<Screen>::Load();
        if (screen)
            screen->_Manager = manager;
        return screen;
    }

protected:
    /// Has the OK button close the screen and then tell the manager.
    void BindOKButton(cLayoutBinder& layout, void (cBattleReportUIManager::*onDisappeared)())
    {
        layout.Member("_OKButton", _OKButton);
        layout.Button("OnOKButtonClicked", [this, onDisappeared] {
            this->Close();
            std::invoke(onDisappeared, _Manager);
        });
    }

    cBattleReportUIManager* _Manager = nullptr;

private:
    std::shared_ptr<engine::ControlButton> _OKButton;
};
