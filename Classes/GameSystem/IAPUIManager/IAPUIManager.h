#pragma once

#include "Library/QVLib/Containers.h"
#include "Library/QVLib/String.h"

#include <memory>

class cIAPUI;
class cInviteCodeUI;
class cStoreProduct;

/// Runs the purchase screen: it lists the store's packs, asks for an invite code and reports how a purchase ended.
class cIAPUIManager
{
public:
    using Products = QVLib::cVector<std::shared_ptr<const cStoreProduct>>;

    /// True opens the screen once the store has named its prices. False only releases it: it closes by itself.
    void SetIsActive(bool isActive);

    /// Asks for an invite code first, until one has been accepted.
    void Buy(unsigned productIndex);
    void InternalBuy(unsigned productIndex, const QVLib::cBasicString& claimingCode);
    void CloseInviteCodeUI();
    static void ResetStoreCallback();

private:
    void Open();
    void OnProductsUpdated(bool succeeded);
    void ShowProducts();
    void OpenInviteCodeUI(unsigned productIndex);

    std::shared_ptr<cIAPUI> _UI;
    std::shared_ptr<cInviteCodeUI> _InviteCodeUI;
    /// Smallest first.
    Products _Products;
    bool _IsUpdating = false;
};
