/*
 * Fills the pack buttons with prices and passes clicks on to the manager, unless the touch has
 * turned into a scroll.
 */
#include "Classes/GameSystem/IAPUIManager/IAPUIContainer.h"

#include "Classes/GameSystem/Store/StoreProduct.h"

void cIAPUIContainer::Update(const cIAPUIManager::Products& products)
{
    for (std::size_t index = 0; index < PACK_COUNT && index < _Buttons.size(); ++index)
    {
        // Null past the end of the list. With four products, indexes 4 and 5 get null, and their
        // buttons and labels are hidden.
        const auto* product = products[index];
        (*_Buttons[index])->setVisible(product != nullptr);
        _Labels[index]->setVisible(product != nullptr);
        if (product)
            _Labels[index]->setText((*product)->GetPrice());
    }
}

void cIAPUIContainer::Bind(cLayoutBinder& layout)
{
    const auto addButton = std::bind_front(&cIAPUIContainer::AddButton, this);
    for (const char* name : {"_Button1", "_Button2", "_Button3", "_Button4", "_Button5", "_Button6", "_RateButton"})
        layout.OnMember<engine::ControlButton>(name, addButton);
    layout.Members("_Label%d", _Labels, 1);
    layout.Buttons("OnClick%d", PACK_COUNT, 1, std::bind_front(&cIAPUIContainer::OnClick, this));
}

void cIAPUIContainer::AddButton(const std::shared_ptr<engine::ControlButton>& button)
{
    // On a drag the touch sets the flag, the scroll handler clears it, and OnClick then buys
    // nothing. A plain tap leaves it set.
    button->addHandler(engine::ControlEvent::TouchDown, [this](auto&, auto) { SetButtonEnable(true); });
    _Buttons.push_back(button);
}

void cIAPUIContainer::OnClick(int packIndex)
{
    if (_IsButtonEnabled)
        _Manager->Buy(packIndex);
}
