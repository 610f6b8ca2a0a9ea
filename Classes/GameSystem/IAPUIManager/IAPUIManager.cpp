/*
 * Leads the player from opening the shop to the end of a purchase. Open asks the store for its
 * products, and the reply sorts and shows them. Buy asks about an invite code if none has been
 * claimed yet, and both answers end in InternalBuy, directly or through the code screen.
 * InternalBuy saves the code, sets the store callbacks and starts the purchase; each outcome shown
 * here hides the indicator and clears those callbacks again.
 */
#include "Classes/GameSystem/IAPUIManager/IAPUIManager.h"

#include "Classes/Command/CommandCenter.h"
#include "Classes/Command/DialogBoxCommand.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/TextKeys.h"
#include "Classes/GameSystem/IAPUIManager/IAPUI.h"
#include "Classes/GameSystem/IAPUIManager/InviteCodeUI.h"
#include "Classes/GameSystem/Platform/Analyzer.h"
#include "Classes/GameSystem/Store/Store.h"
#include "Classes/Misc/DialogBox/DialogBox.h"
#include "Classes/Misc/InstalledFiles/InstalledFiles.h"
#include "Classes/Misc/Timer/Timer.h"
#include "Engine/Scene/MessageBox.h"

#include <algorithm>

using QVLib::cBasicString;

namespace
{

constexpr char ERROR_TITLE[] = "Error";
/// Claimed in the place of the player's own invite code; no server knows it.
constexpr char OWN_CODE_STAND_IN[] = "~~~~~~~~";
constexpr eChargeType CurrentChargeType = eChargeType::GooglePlay;

cBasicString Text(const char* key)
{
    return cLanguageManager::Instance()->GetText(key);
}

std::shared_ptr<cGameInfo> GameInfo()
{
    return QVLib::cSingleton<cGameInfoManager>::Instance()->GetGameInfo();
}

void SaveClaimingCode(const cBasicString& code)
{
    QVLib::cSingleton<cGameInfoManager>::Instance()->SavePlayerAction(
        [&](cGameInfo& info) { info.SetClaimingCode(code); });
}

void EndPurchase()
{
    cIAPUI::SetIsShowActivityIndicator(false);
    cIAPUIManager::ResetStoreCallback();
}

void ReportInvalidInviteCode()
{
    PushCommand<cDialogBoxCommand>(
        cDialogBox::Create(Text(INVALID_INVITE_CODE_MSG), eDialogBoxButtonType::OK, [] { return true; }));
}

/// `usedCode` is this purchase's own: the store's flag says whether any purchase of the run has carried a code.
void OnCompleted(bool paid, bool usedCode, bool isInvitePurchase)
{
    // The player has paid with a code, yet the store did not treat it as an invite purchase, so
    // the code was not accepted. The purchase itself still counts, so the success message follows,
    // and the note about the code waits for the timer.
    if (paid && usedCode && !isInvitePurchase)
        cTimer::Once(ReportInvalidInviteCode);
    if (paid)
        engine::showMessageBox("", Text(IAP_BUY_SUCCESS));
    else
        engine::showMessageBox(ERROR_TITLE, Text(IAP_BUY_FAIL));
    EndPurchase();
}

void OnCancelled()
{
    // Clears the code saved by InternalBuy, so it does not stay behind for a purchase that did not
    // happen. Failures come through here as well.
    SaveClaimingCode("");
    EndPurchase();
}

void OnFailed(const cBasicString& message)
{
    engine::showMessageBox(ERROR_TITLE, message);
    OnCancelled();
}

void ListenToStore(const std::shared_ptr<const cStoreProduct>& product, bool usedCode)
{
    const std::shared_ptr<IStore> store = GetStore();
    // Holds the product itself and not its index, because opening the shop again clears and
    // refills the list. A transaction for another product ID is not reported as this charge.
    store->SetTransactionVerifying([product](const cBasicString& productID, const cBasicString& transactionID) {
        if (productID != product->GetProductID())
            return;
        GetAnalyzer()->ChargeRequest(transactionID, product->GetCurrencyCode(), product->GetCost(), CurrentChargeType,
                                     static_cast<double>(product->GetAmount()), productID);
    });
    store->SetTransactionCompleted([usedCode](bool paid, const cBasicString&, const cBasicString&,
                                              bool isInvitePurchase,
                                              bool) { OnCompleted(paid, usedCode, isInvitePurchase); });
    store->SetTransactionCancelled(OnCancelled);
    store->SetTransactionFailed(OnFailed);
}

}

void cIAPUIManager::SetIsActive(bool isActive)
{
    if (isActive)
        Open();
    else
        _UI = nullptr;
}

void cIAPUIManager::Buy(unsigned productIndex)
{
    // Once a referral has been claimed there is nothing left to ask. Until then OK leads to the
    // code screen and Cancel buys with an empty code.
    if (GameInfo()->GetIsReferralClaimed())
        return InternalBuy(productIndex, "");

    const auto enterCode = [this, productIndex] {
        OpenInviteCodeUI(productIndex);
        return true;
    };
    const auto buyWithoutCode = [this, productIndex] {
        InternalBuy(productIndex, "");
        return true;
    };
    PushCommand<cDialogBoxCommand>(cDialogBox::Create(Text(INPUT_INVITE_CODE_MSG), eDialogBoxButtonType::OK, enterCode,
                                                      eDialogBoxButtonType::Cancel, buyWithoutCode));
}

void cIAPUIManager::InternalBuy(unsigned productIndex, const cBasicString& claimingCode)
{
    // Also covers the time while the list is being fetched: Open has cleared it, so no index is in
    // range.
    if (productIndex >= _Products.size())
        return;
    const std::shared_ptr<const cStoreProduct> product = *_Products[productIndex];

    cIAPUI::SetIsShowActivityIndicator(true);
    SaveClaimingCode(claimingCode == GameInfo()->GetInviteCode() ? OWN_CODE_STAND_IN : claimingCode);
    // The callbacks must be in place before Purchase, or an answer given at once would find none.
    ListenToStore(product, !claimingCode.empty());
    GetAnalyzer()->LogEvent(ANALYSIS_TRY_PURCHASE_IAP, {{"product_id", product->GetProductID()}});
    GetStore()->Purchase(product->GetProductID());
}

void cIAPUIManager::CloseInviteCodeUI()
{
    if (_InviteCodeUI)
        _InviteCodeUI->Close();
    // Released as well as closed, because the screen keeps the product index it was created with;
    // reusing it would buy the earlier pack.
    _InviteCodeUI = nullptr;
}

void cIAPUIManager::ResetStoreCallback()
{
    const std::shared_ptr<IStore> store = GetStore();
    store->SetTransactionVerifying(nullptr);
    store->SetTransactionCompleted(nullptr);
    store->SetTransactionCancelled(nullptr);
    store->SetTransactionFailed(nullptr);
}

void cIAPUIManager::Open()
{
    // A second request during an update would clear the list again and ask the store twice.
    if (_IsUpdating)
        return;
    if (!_UI && HasLayout("The gem store cannot open", cIAPUI::LayoutFile()))
        _UI = cIAPUI::Create(this);
    if (!_UI)
        return;

    cIAPUI::SetIsShowActivityIndicator(true);
    // Set before the store is asked, so that a reply arriving within the call still leaves the
    // flag off.
    _IsUpdating = true;
    _Products.clear();
    GetStore()->UpdateProduct([this](bool succeeded) { OnProductsUpdated(succeeded); });
}

void cIAPUIManager::OnProductsUpdated(bool succeeded)
{
    // If the player has closed the screen in the meantime, _UI is empty and the products are not
    // shown, but the indicator and the flag are still reset.
    if (!succeeded)
        engine::showMessageBox(ERROR_TITLE, Text(IAP_UPDATE_FAIL));
    else if (_UI)
        ShowProducts();
    cIAPUI::SetIsShowActivityIndicator(false);
    _IsUpdating = false;
}

void cIAPUIManager::ShowProducts()
{
    _Products = GetStore()->GetStoreProduct();
    // The position in this list is the index that Buy takes, so the screen must get the sorted
    // list. Amounts 500, 100 and 300 become 100, 300 and 500, and Buy(0) means the pack of 100.
    // Equal amounts keep the store's order.
    std::ranges::stable_sort(_Products, {}, &cStoreProduct::GetAmount);
    _UI->Update(_Products);
    _UI->Show();
    GetAnalyzer()->LogEvent(ANALYSIS_OPEN_IAP);
}

void cIAPUIManager::OpenInviteCodeUI(unsigned productIndex)
{
    if (!_InviteCodeUI && HasLayout("The invite code cannot be entered", cInviteCodeUI::INPUT_LAYOUT_FILE))
        _InviteCodeUI = cInviteCodeUI::Create(this, static_cast<int>(productIndex));
    if (_InviteCodeUI)
        _InviteCodeUI->Show();
}
