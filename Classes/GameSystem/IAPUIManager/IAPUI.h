/*
 * Declares the purchase screen, which the manager owns and which passes the product list on to the
 * container it scrolls.
 */
#pragma once

#include "Classes/GameSystem/IAPUIManager/IAPUIContainer.h"

namespace engine
{
class ScrollView;
}

/// The purchase screen: a scrolling shelf of money packs.
class cIAPUI : public cLayoutScreen<cIAPUI>
{
public:
    static constexpr auto CLASS_NAME = "cIAPUI";

    static std::shared_ptr<cIAPUI> Create(cIAPUIManager* manager);
    static void RegisterNestedClasses(const NodeLibraryPtr& library);
    static void SetIsShowActivityIndicator(bool show);

    void Update(const cIAPUIManager::Products& products);
    bool IsScrollViewScrolling() const;

private:
    void Bind(cLayoutBinder& layout) override;
    void OnLoaded() override;
    void OnCloseButtonClicked();

    std::shared_ptr<engine::ScrollView> _ScrollView;
    // Not owned: the manager holds the screen, so a shared pointer back would keep both alive.
    cIAPUIManager* _Manager = nullptr;
    // Set in OnLoaded and not by the layout binding, since it is reached through the scroll view.
    std::shared_ptr<cIAPUIContainer> _Container;
};

using cIAPUILoader = cLayoutLoader<cIAPUI>;
