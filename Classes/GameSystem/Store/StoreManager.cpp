#include "Classes/GameSystem/Store/StoreManager.h"

#include "Classes/Data/Data.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/PurchaseLogManager.h"
#include "Classes/GameSystem/Platform/Analyzer.h"
#include "Library/QVLib/Singleton.h"

using QVLib::cSingleton;

bool cStoreManager::IsCredited(const QVLib::cBasicString& transactionID)
{
    const auto log = cSingleton<cPurchaseLogManager>::Instance()->FindPurchaseLog(transactionID);
    return log && log->GetState() >= ePurchaseState::Credited;
}

bool cStoreManager::Pay(const QVLib::cBasicString& transactionID, const QVLib::cBasicString& productID,
                        bool isInvitePurchase, int bonus)
{
    const auto product = FindProduct(productID);
    const auto gameInfo = cSingleton<cGameInfoManager>::Instance()->GetGameInfo();
    // The store may answer twice for one transaction: the money goes in once.
    if (!product || !gameInfo || IsCredited(transactionID))
        return false;

    const bool hasClaimingCode = !gameInfo->GetClaimingCode().empty();
    const bool wasInviting = _IsInviting;
    _IsInviting = _IsInviting || hasClaimingCode;
    // The bonus always comes with the pack; the ledger counts it as bought only where it rewards the referral.
    const bool claimsReferral = hasClaimingCode && isInvitePurchase;
    const std::int64_t logged = product->GetAmount() + (claimsReferral ? bonus : 0);

    const bool isFirstPurchase = gameInfo->GetPurchaseMoney() <= 0;
    if (isFirstPurchase)
        GetAnalyzer()->LogEvent(ANALYSIS_IAP_INVITE_PURCHASED, {{"invite", isInvitePurchase ? "YES" : "NO"}});

    auto& ledgers = *cSingleton<cPurchaseLogManager>::Instance();
    // The ledger says "credited" only where the money is, so a crash cannot leave one without the other.
    const bool isSaved = cSingleton<cGameInfoManager>::Instance()->SavePlayerAction(
        [&](cGameInfo& info) {
            ledgers.LogValue(transactionID, logged);
            if (claimsReferral)
                info.SetIsReferralClaimed(true);
            info.SetClaimingCode("");
            info.ModifyMoney(product->GetAmount() + bonus);
            info.IncreasePurchaseMoney(static_cast<int>(product->GetAmount()));
        },
        {ledgers.FindPurchaseLogStorage(transactionID)});
    // A credit that the row as saved refused was undone, and nothing was paid. One that the disk refused waits, as the
    // changes of every save do, and is paid.
    if (!isSaved && cSingleton<cData>::Instance()->WasChangeRefused())
    {
        _IsInviting = wasInviting;
        return false;
    }

    GetAnalyzer()->ChargeSuccess(HashTransactionID(transactionID));
    GetAnalyzer()->LogEvent(ANALYSIS_IAP_PURCHASED, {{"product_id", productID}});
    return true;
}
