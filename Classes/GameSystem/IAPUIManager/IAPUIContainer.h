#pragma once

#include "Classes/GameSystem/IAPUIManager/IAPUIManager.h"
#include "Classes/Misc/Layout/LayoutScreen.h"

/// What the purchase screen scrolls: a button and a price for each pack.
class cIAPUIContainer : public cLayoutScreen<cIAPUIContainer>
{
public:
    static constexpr auto CLASS_NAME = "cIAPUIContainer";

    void SetIAPUIManager(cIAPUIManager* manager) { _Manager = manager; }
    /// Switched on by each touch on a button and off by scrolling, so that a drag buys nothing.
    void SetButtonEnable(bool isEnabled) { _IsButtonEnabled = isEnabled; }
    void Update(const cIAPUIManager::Products& products);

private:
    static constexpr std::size_t PACK_COUNT = 6;

    void Bind(cLayoutBinder& layout) override;
    void AddButton(const std::shared_ptr<engine::ControlButton>& button);
    void OnClick(int packIndex);

    cIAPUIManager* _Manager = nullptr;
    std::array<std::shared_ptr<engine::Label>, PACK_COUNT> _Labels;
    /// In the layout's order, in which those of the packs come first.
    QVLib::cVector<std::shared_ptr<engine::ControlButton>> _Buttons;
    bool _IsButtonEnabled = false;
};

using cIAPUIContainerLoader = cLayoutLoader<cIAPUIContainer>;
