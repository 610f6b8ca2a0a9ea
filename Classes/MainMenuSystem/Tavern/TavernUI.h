#pragma once

#include "Classes/MainMenuSystem/PurseLabels.h"
#include "Classes/Misc/Layout/LayoutScreen.h"

class cTavernManager;

/// The tavern's main screen, with the offers of one or five recruits for coin or for money.
class cTavernUI : public cLayoutScreen<cTavernUI>
{
public:
    static constexpr auto CLASS_NAME = "cTavernUI";

    static std::shared_ptr<cTavernUI> Create(cTavernManager* manager);

    void RefreshGameInfo();

    void onEnter() override;
    void onExit() override;

private:
    void Bind(cLayoutBinder& layout) override;

    cTavernManager* _Manager = nullptr;
    cPurseLabels _Purse;
    std::shared_ptr<engine::ControlButton> _CoinSingleButton;
    std::shared_ptr<engine::ControlButton> _CoinMultipleButton;
};

using cTavernUILoader = cLayoutLoader<cTavernUI>;
