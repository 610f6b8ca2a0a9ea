/*
 * Shows the purchase screen around a scrolling cIAPUIContainer. Loading binds the scroll view,
 * OnLoaded finds the container in it, and Create gives out a screen only if both are there, so
 * Update can use the container unchecked.
 */
#include "Classes/GameSystem/IAPUIManager/IAPUI.h"

#include "Classes/Misc/DialogBox/LoadingIndicator.h"
#include "Engine/Widget/ScrollView.h"

std::shared_ptr<cIAPUI> cIAPUI::Create(cIAPUIManager* manager)
{
    auto screen = LoadFor(&cIAPUI::_Manager, manager);
    if (!screen || !screen->_Container)
        return nullptr;
    screen->_Container->SetIAPUIManager(manager);
    return screen;
}

void cIAPUI::RegisterNestedClasses(const NodeLibraryPtr& library)
{
    RegisterClasses<cIAPUIContainer>(library);
}

void cIAPUI::SetIsShowActivityIndicator(bool show)
{
    // Static, so the manager can hide the indicator at the end of a purchase even if the screen
    // has been released.
    if (show)
        ShowLoadingIndicator();
    else
        HideLoadingIndicator();
}

void cIAPUI::Update(const cIAPUIManager::Products& products)
{
    _Container->Update(products);
}

bool cIAPUI::IsScrollViewScrolling() const
{
    return _ScrollView->isDragging();
}

void cIAPUI::Bind(cLayoutBinder& layout)
{
    layout.Member("_ScrollView", _ScrollView);
    layout.Button("OnCloseButtonClicked", this, &cIAPUI::OnCloseButtonClicked);
}

void cIAPUI::OnLoaded()
{
    if (!_ScrollView)
        return;
    // The cast gives null when the layout scrolls something else, and Create then returns null.
    _Container = WrapEngineObject(dynamic_cast<cIAPUIContainer*>(_ScrollView->container()));
    if (_Container)
        _ScrollView->setScrollHandler([this] { _Container->SetButtonEnable(false); });
}

void cIAPUI::OnCloseButtonClicked()
{
    Close();
    // Must come last: the manager drops its pointer to this screen here, which may destroy it.
    _Manager->SetIsActive(false);
}
