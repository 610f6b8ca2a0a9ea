/*
 * Joins the C++ store to its Java side in both directions. The plain functions call static methods
 * of the class that GetStoreClassName names. The exported ones are native methods for Java to
 * call, and they convert its strings and booleans before passing them on. News of purchases and
 * products goes to the purchase delegate, while the other exports read the product list or work
 * directly on the game info and the ledger.
 */
#include "Classes/GameSystem/Store/StoreJni.h"

#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/PurchaseLogManager.h"
#include "Classes/GameSystem/Network/ServerAddress.h"
#include "Classes/GameSystem/Store/Store.h"
#include "Engine/Jni/Jni.h"
#include "Library/QVLib/Singleton.h"

using engine::jni::toJavaString;
using engine::jni::toString;

namespace
{

bool IsTrue(jboolean value)
{
    return value == JNI_TRUE;
}

std::shared_ptr<cGameInfo> GameInfo()
{
    return QVLib::cSingleton<cGameInfoManager>::Instance()->GetGameInfo();
}

cPurchaseLogManager& Ledger()
{
    return *QVLib::cSingleton<cPurchaseLogManager>::Instance();
}

// Shared by connectStore and getVerifyURL, so Java gets the same address either way.
std::string VerifyURL()
{
    return QVLib::cBasicString(VERIFY_RECEIPT_URL);
}

}

const char* GetStoreClassName()
{
    // JNI class names take slashes in place of dots. Calls go out to GPStoreHelper, while the
    // native methods below belong to StoreHelper.
    return "com/orbel/tarvo/GPStoreHelper";
}

void ConnectStoreJNI()
{
    engine::jni::callStatic<void>(GetStoreClassName(), "connectStore", VerifyURL());
}

bool UpdateProductJNI(const QVLib::cBasicString& productIDs)
{
    return engine::jni::tryCallStatic(GetStoreClassName(), "updateProducts", std::string(productIDs));
}

bool PurchaseJNI(const QVLib::cBasicString& productID)
{
    return engine::jni::callStatic<bool>(GetStoreClassName(), "purchase", std::string(productID));
}

bool RetryJNI(const QVLib::cBasicString& transactionID, const QVLib::cBasicString& productID)
{
    // Retry keeps its callback only when this gives true, and answers a false at once as not
    // carried out.
    return engine::jni::callStatic<bool>(GetStoreClassName(), "retry", std::string(transactionID),
                                         std::string(productID));
}

// Java finds a native method by its exported name, built from the package, the class and the
// method, and extern "C" keeps C++ from altering it. The spelling here, transactionVerifing
// included, must therefore match the Java declaration.
extern "C" JNIEXPORT void JNICALL Java_com_orbel_tarvo_StoreHelper_transactionVerifing(JNIEnv* env, jclass,
                                                                                       jstring productID,
                                                                                       jstring transactionID)
{
    GetIAPDelegate()->TransactionVerifying(toString(env, productID), toString(env, transactionID));
}

extern "C" JNIEXPORT void JNICALL
Java_com_orbel_tarvo_StoreHelper_transactionCompleted(JNIEnv* env, jclass, jboolean succeeded, jstring productID,
                                                      jstring transactionID, jboolean isInvitePurchase, jint bonus)
{
    // `succeeded` is only Java's finding: the credit is decided further on, where a transaction
    // that was credited before is not paid again.
    GetIAPDelegate()->TransactionCompleted(IsTrue(succeeded), toString(env, productID), toString(env, transactionID),
                                           IsTrue(isInvitePurchase), bonus);
}

extern "C" JNIEXPORT void JNICALL Java_com_orbel_tarvo_StoreHelper_transactionFailed(JNIEnv* env, jclass,
                                                                                     jstring message)
{
    GetIAPDelegate()->TransactionFailed(toString(env, message));
}

extern "C" JNIEXPORT void JNICALL Java_com_orbel_tarvo_StoreHelper_retryUnanswered(JNIEnv* env, jclass,
                                                                                   jstring transactionID)
{
    // A retry that gets neither this call nor a completion keeps its place in _Retries, and later
    // retries of that transaction are turned away.
    GetIAPDelegate()->RetryUnanswered(toString(env, transactionID));
}

extern "C" JNIEXPORT void JNICALL Java_com_orbel_tarvo_StoreHelper_productUpdated(JNIEnv* env, jclass, jstring details)
{
    // The details are JSON text, whose productId picks the product to update.
    GetIAPDelegate()->ProductUpdated(toString(env, details));
}

extern "C" JNIEXPORT void JNICALL Java_com_orbel_tarvo_StoreHelper_allProductUpdated(JNIEnv*, jclass,
                                                                                     jboolean succeeded)
{
    // Has to come after the productUpdated calls, because the products are checked for
    // completeness at this moment.
    GetIAPDelegate()->AllProductUpdated(IsTrue(succeeded));
}

extern "C" JNIEXPORT jint JNICALL Java_com_orbel_tarvo_StoreHelper_getProductAmount(JNIEnv* env, jclass,
                                                                                    jstring productID)
{
    const auto product = GetStore()->FindProduct(toString(env, productID));
    // An unknown product gives 0. The 64-bit amount is narrowed to a jint, which the packs, at
    // most 4000, fit easily.
    return product ? static_cast<jint>(product->GetAmount()) : 0;
}

extern "C" JNIEXPORT jstring JNICALL Java_com_orbel_tarvo_StoreHelper_getVerifyURL(JNIEnv* env, jclass)
{
    return toJavaString(env, VerifyURL());
}

extern "C" JNIEXPORT jint JNICALL Java_com_orbel_tarvo_StoreHelper_getNextMMPurchaseTime(JNIEnv*, jclass)
{
    return GameInfo()->GetNextMMPurchaseTime();
}

extern "C" JNIEXPORT void JNICALL Java_com_orbel_tarvo_StoreHelper_setNextMMPurchaseTime(JNIEnv*, jclass, jint time)
{
    // PurchaseAt compares the server's time with this value, and refuses purchases up to and
    // including it.
    GameInfo()->SetNextMMPurchaseTime(time);
}

extern "C" JNIEXPORT jstring JNICALL Java_com_orbel_tarvo_StoreHelper_getInviteCode(JNIEnv* env, jclass)
{
    return toJavaString(env, GameInfo()->GetInviteCode());
}

extern "C" JNIEXPORT jstring JNICALL Java_com_orbel_tarvo_StoreHelper_getClaimingCode(JNIEnv* env, jclass)
{
    // Java needs to read this before it reports the purchase as completed, since the credit resets
    // the code.
    return toJavaString(env, GameInfo()->GetClaimingCode());
}

extern "C" JNIEXPORT void JNICALL Java_com_orbel_tarvo_StoreHelper_logVerified(JNIEnv* env, jclass,
                                                                               jstring transactionID, jint errorCode,
                                                                               jboolean isInvitePurchase, jint gain)
{
    // This and the next two methods write to the ledger directly, so no callback of the game
    // follows from them.
    Ledger().LogVerified(toString(env, transactionID), errorCode, IsTrue(isInvitePurchase), gain);
}

extern "C" JNIEXPORT void JNICALL Java_com_orbel_tarvo_StoreHelper_logTransaction(JNIEnv* env, jclass,
                                                                                  jstring transactionID,
                                                                                  jstring productID)
{
    // Retry asks Java only about transactions that the ledger lists, so one that was never logged
    // cannot be finished that way.
    Ledger().LogTransaction(toString(env, transactionID), toString(env, productID));
}

extern "C" JNIEXPORT void JNICALL Java_com_orbel_tarvo_StoreHelper_logNotified(JNIEnv* env, jclass,
                                                                               jstring transactionID)
{
    Ledger().LogNotified(toString(env, transactionID));
}
