package com.orbel.tarvo;

/** The game's side of the store. Every method must be called on the main thread. */
public class StoreHelper
{
    protected StoreHelper()
    {
    }

    static native void transactionVerifing(String productId, String transactionId);

    static native void transactionCompleted(boolean succeeded, String productId, String transactionId,
                                            boolean invitePurchase, int bonus);

    static native void transactionFailed(String message);

    /** The server could not be asked about a purchase given to retry; it stays for the next retry. */
    static native void retryUnanswered(String transactionId);

    static native void productUpdated(String details);

    static native void allProductUpdated(boolean succeeded);

    static native int getProductAmount(String productId);

    static native String getVerifyURL();

    static native int getNextMMPurchaseTime();

    static native void setNextMMPurchaseTime(int time);

    static native String getInviteCode();

    static native String getClaimingCode();

    static native void logVerified(String transactionId, int errorCode, boolean invitePurchase, int gain);

    static native void logTransaction(String transactionId, String productId);

    static native void logNotified(String transactionId);
}
