/*
 * Carries purchases of money packs between the game, the Java billing side and the purchase
 * ledger. A purchase asks the server for the time, then goes to Java, whose answers come back
 * through the delegate methods; a completed one is credited with Pay. The game's callbacks are put
 * off to a later tick by one-shot timers. A retry's callback waits in _Retries for the answer to
 * its transaction, while _Checking keeps retries away from a purchase that is still being
 * verified.
 */
#include "Classes/GameSystem/Store/GPStoreManager.h"

#include "Classes/Command/CommandCenter.h"
#include "Classes/Command/ServerCommands.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/PurchaseLogManager.h"
#include "Classes/Data/TextKeys.h"
#include "Classes/GameSystem/Network/JsonObject.h"
#include "Classes/GameSystem/Store/StoreJni.h"
#include "Classes/Misc/Timer/Timer.h"
#include "Engine/Core/Clock.h"
#include "Engine/Scene/MessageBox.h"
#include "Library/QVLib/Random.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

using QVLib::cBasicString;
using QVLib::cSingleton;

namespace
{

struct sPack
{
    const char* ProductID;
    int Amount;
};

// The amounts are what Pay credits before any bonus: 30 for the first pack, 4000 for the last.
// Java reads the same numbers through getProductAmount.
constexpr sPack PACKS[] = {
    {IAP_PACK_1_ID, 30},  {IAP_PACK_2_ID, 162},  {IAP_PACK_3_ID, 381},
    {IAP_PACK_4_ID, 742}, {IAP_PACK_5_ID, 1968}, {IAP_PACK_6_ID, 4000},
};

constexpr std::size_t HASHED_ID_LENGTH = 24;

cPurchaseLogManager& Ledgers()
{
    return *cSingleton<cPurchaseLogManager>::Instance();
}

/// Answers a retry on the next tick, as every callback of the store.
void Answer(const IStore::RetryCallback& callback, bool carriedOut, bool paid, int amount)
{
    // The timer takes a copy, since the caller's callback may be gone when it fires.
    if (callback)
        cTimer::Once([=] { callback(carriedOut, paid, amount); });
}

/// Calls whatever `stored` holds on the next tick, so that the game never runs inside a call from Java.
template <class Callback, class... Arguments>
void Post(const Callback& stored, Arguments... arguments)
{
    if (!stored)
        return;
    // The timer holds a reference to the member, not its value: a callback replaced before the
    // tick runs in place of the old one, and one cleared by then is skipped. So `stored` must
    // outlive the timer, as a member of the store does.
    cTimer::Once([&stored, arguments...] {
        // A copy, because the callback usually clears itself.
        if (const Callback callback = stored)
            callback(arguments...);
    });
}

}

std::shared_ptr<IStore> GetStore()
{
    return cSingleton<cGPStoreManager>::Instance();
}

std::shared_ptr<IInAppPurchaseDelegate> GetIAPDelegate()
{
    return cSingleton<cGPStoreManager>::Instance();
}

cGPStoreManager::cGPStoreManager()
{
    SetUpProductList();
}

QVLib::cVector<std::shared_ptr<const cStoreProduct>> cGPStoreManager::GetStoreProduct() const
{
    QVLib::cVector<std::shared_ptr<const cStoreProduct>> products;
    for (const auto& [productID, product] : _Products)
        products.push_back(product);
    return products;
}

std::shared_ptr<const cStoreProduct> cGPStoreManager::FindProduct(const cBasicString& productID) const
{
    // An unknown ID gives null, which Pay and getProductAmount both check for.
    const auto* product = _Products.find(productID);
    return product ? *product : nullptr;
}

void cGPStoreManager::ConnectStore()
{
    ConnectStoreJNI();
}

void cGPStoreManager::UpdateProduct(UpdatedCallback callback)
{
    cBasicString productIDs;
    for (const auto& [productID, product] : _Products)
    {
        product->Update("");
        // The last ID gets its comma too, so two products give "a,b,".
        productIDs += productID + ',';
    }
    // Stored before Java is called, so that an answer given during the call already finds it. A
    // request that Java does not take is answered here as failed.
    _OnProductsUpdated = std::move(callback);
    if (!UpdateProductJNI(productIDs))
        AllProductUpdated(false);
}

bool cGPStoreManager::Purchase(const cBasicString& productID)
{
    PushCommand<cRequestServerTimeCommand>([this, productID](int serverTime, bool succeeded) {
        succeeded ? PurchaseAt(serverTime, productID) : FailPurchase();
    });
    // True says only that the purchase has begun. A refusal reaches the game later, through the
    // failed or the cancelled callback.
    return true;
}

void cGPStoreManager::Retry(const cBasicString& transactionID, const cBasicString& productID, RetryCallback callback)
{
    const auto logs = Ledgers().FindRetryPurchaseLog();
    const auto log = std::ranges::find(logs, transactionID, &cPurchaseLog::GetTransactionID);
    if (log != logs.end() && (*log)->GetState() == ePurchaseState::Credited)
    {
        // The money is in already, and the player was told when it came; only the store has not heard of it.
        Ledgers().LogNotified(transactionID);
        return Answer(callback, false, false, 0);
    }
    // One transaction has at most one question open. A second retry, or one for a purchase still
    // being verified, is answered at once as not carried out, and so is a transaction that the
    // ledger does not list for retry.
    const bool isAsked = _Retries.contains(transactionID) || _Checking.contains(transactionID);
    if (log != logs.end() && !isAsked && RetryJNI(transactionID, productID))
    {
        _Retries.insert(transactionID, std::move(callback));
        return;
    }
    Answer(callback, false, false, 0);
}

cBasicString cGPStoreManager::HashTransactionID(const cBasicString& transactionID) const
{
    // The time and a random number make the name differ from call to call, so it cannot be used to
    // look up a transaction again.
    const auto now = engine::clock::now();
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
    return QVLib::MakeFormatString("%s%d%d%d", transactionID.substr(0, HASHED_ID_LENGTH), seconds.count(),
                                   (now - seconds).count(), QVLib::RandomRange(0, std::numeric_limits<int>::max()));
}

void cGPStoreManager::TransactionVerifying(const cBasicString& productID, const cBasicString& transactionID)
{
    // Marked before the game hears of it, so a retry started from the callback is already turned
    // away. TransactionCompleted takes the mark off.
    _Checking.insert(transactionID);
    Post(_OnVerifying, productID, transactionID);
}

void cGPStoreManager::TransactionCompleted(bool succeeded, const cBasicString& productID,
                                           const cBasicString& transactionID, bool isInvitePurchase, int bonus)
{
    // The check is over whatever its result. A mark left behind would block retries of this
    // transaction for the rest of the run.
    _Checking.erase(transactionID);
    if (IsCredited(transactionID))
    {
        // Handed on again, by a second answer or at a later start: it was paid, and the player told, when it first
        // came. Only the store may not have heard of it yet, as with a retry.
        RetryUnanswered(transactionID);
        return Ledgers().LogNotified(transactionID);
    }
    const bool paid = succeeded && Pay(transactionID, productID, isInvitePurchase, bonus);
    // A waiting retry gets the answer in place of the completed callback. Its amount includes the
    // bonus: a pack of 162 with a bonus of 16 reports 178. FindProduct cannot give null here,
    // because `paid` means that Pay has found the product.
    if (auto retry = TakeRetry(transactionID))
        Answer(*retry, true, paid, paid ? static_cast<int>(FindProduct(productID)->GetAmount()) + bonus : 0);
    else
        Post(_OnCompleted, paid, productID, transactionID, isInvitePurchase, GetIsInviting());
    Ledgers().LogNotified(transactionID);
}

void cGPStoreManager::RetryUnanswered(const cBasicString& transactionID)
{
    // Does nothing when no retry waits, so TransactionCompleted can call it without checking
    // first.
    if (auto retry = TakeRetry(transactionID))
        Answer(*retry, false, false, 0);
}

void cGPStoreManager::TransactionCancelled()
{
    Post(_OnCancelled);
}

void cGPStoreManager::TransactionFailed(const cBasicString& message)
{
    Post(_OnFailed, message);
}

void cGPStoreManager::ProductUpdated(const cBasicString& details)
{
    if (const auto* product = _Products.find(cJsonObject(details).GetString("productId").value_or("")))
        (*product)->Update(details);
}

void cGPStoreManager::AllProductUpdated(bool succeeded)
{
    if (!_OnProductsUpdated)
        return;
    // Java's success is not enough: each product must also have its title, description and price.
    // This is judged now, not when the timer fires.
    const bool isComplete =
        std::ranges::all_of(_Products, [](const auto& entry) { return entry.second->HasDisplayFields(); });
    cTimer::Once([this, result = succeeded && isComplete] {
        // Two answers may each have set a timer. The first to fire empties the member, so the
        // second calls nothing, and the callback is free to start another update.
        if (const auto callback = std::exchange(_OnProductsUpdated, nullptr))
            callback(result);
    });
}

void cGPStoreManager::SetUpProductList()
{
    for (const sPack& pack : PACKS)
        _Products.insert(pack.ProductID, std::make_shared<cGPStoreProduct>(pack.ProductID, pack.Amount));
}

void cGPStoreManager::PurchaseAt(int serverTime, const cBasicString& productID)
{
    const int nextPurchaseTime = cSingleton<cGameInfoManager>::Instance()->GetGameInfo()->GetNextMMPurchaseTime();
    // The time must be past, not just reached: with 1000 stored, a purchase at 1000 is refused
    // with a wait of 0, and one at 1001 goes on.
    if (serverTime > nextPurchaseTime)
    {
        if (!PurchaseJNI(productID))
            FailPurchase();
        return;
    }
    // Subtracted in 64 bits, since the difference of two ints may not fit in an int, then capped
    // because the message takes an int.
    const auto wait =
        std::min<std::int64_t>(std::int64_t{nextPurchaseTime} - serverTime, std::numeric_limits<int>::max());
    engine::showMessageBox("", cLanguageManager::Instance()->GetMMPurchaseIntervaleMsg(static_cast<int>(wait)));
    TransactionCancelled();
}

void cGPStoreManager::FailPurchase()
{
    TransactionFailed(cLanguageManager::Instance()->GetText(IAP_BUY_FAIL));
}

std::optional<IStore::RetryCallback> cGPStoreManager::TakeRetry(const cBasicString& transactionID)
{
    auto* pending = _Retries.find(transactionID);
    if (!pending)
        return std::nullopt;
    // Moved out before the erase, which destroys the entry that `pending` points to.
    RetryCallback callback = std::move(*pending);
    _Retries.erase(transactionID);
    return callback;
}
