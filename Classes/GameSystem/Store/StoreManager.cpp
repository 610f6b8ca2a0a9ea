#include "Classes/GameSystem/Store/StoreManager.h"

#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/PurchaseLogManager.h"
#include "Classes/GameSystem/Platform/Analyzer.h"
#include "Library/QVLib/Singleton.h"

using QVLib::cSingleton;

bool cStoreManager::Pay(const QVLib::cBasicString& transactionID, const QVLib::cBasicString& productID,
                        bool isInvitePurchase, int bonus)
{
    const auto product = FindProduct(productID);
    const auto gameInfo = cSingleton<cGameInfoManager>::Instance()->GetGameInfo();
    if (!product || !gameInfo)
        return false;
    // The store may answer twice for one transaction: the money goes in once.
    const auto log = cSingleton<cPurchaseLogManager>::Instance()->FindPurchaseLog(transactionID);
    if (log && log->GetState() >= ePurchaseState::Credited)
        return false;

    _IsInviting = !gameInfo->GetClaimingCode().empty();
    const bool claimsReferral = _IsInviting && isInvitePurchase;
    // A server that answers a bonus for a purchase without a referral gives nothing more.
    _PaidBonus = claimsReferral ? bonus : 0;

    const bool isFirstPurchase = gameInfo->GetPurchaseMoney() <= 0;
    if (isFirstPurchase)
        GetAnalyzer()->LogEvent(ANALYSIS_IAP_INVITE_PURCHASED, {{"invite", isInvitePurchase ? "YES" : "NO"}});

    const auto entry =
        cSingleton<cPurchaseLogManager>::Instance()->LogValue(transactionID, product->GetAmount() + _PaidBonus);
    // The ledger says "credited" only where the money is, so a crash cannot leave one without the other.
    cSingleton<cGameInfoManager>::Instance()->CommitAction(
        [&](cGameInfo& info) {
            if (claimsReferral)
                info.SetIsReferralClaimed(true);
            info.SetClaimingCode("");
            info.ModifyMoney(product->GetAmount() + _PaidBonus);
            info.IncreasePurchaseMoney(static_cast<int>(product->GetAmount()));
        },
        {entry});

    GetAnalyzer()->ChargeSuccess(HashTransactionID(transactionID));
    GetAnalyzer()->LogEvent(ANALYSIS_IAP_PURCHASED, {{"product_id", productID}});
    return true;
}
