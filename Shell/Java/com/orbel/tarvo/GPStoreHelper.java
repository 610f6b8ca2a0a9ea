package com.orbel.tarvo;

/** A sandbox store: it goes through every step of a purchase and charges nothing. */
public final class GPStoreHelper extends StoreHelper
{
    private static final String PRODUCT_DETAILS =
        "{\"productId\": \"%s\", \"title\": \"Pack of %d\", "
        + "\"description\": \"Nothing is charged.\", \"price\": \"Free (sandbox)\"}";

    private static String verifyAddress = "";

    private GPStoreHelper()
    {
    }

    static void connectStore(String address)
    {
        verifyAddress = address;
        SandboxPurchase.deliverUnconsumed(address);
    }

    static void updateProducts(String productIds)
    {
        Renderer.queueEvent(() -> describeProducts(productIds.split(",")));
    }

    static boolean purchase(String productId)
    {
        if (verifyAddress.isEmpty() || getProductAmount(productId) <= 0)
            return false;
        Renderer.queueEvent(() -> new SandboxPurchase(productId).begin(verifyAddress));
        return true;
    }

    /** Asks the server again about a purchase that was never credited; false when it cannot be asked. */
    static boolean retry(String transactionId, String productId)
    {
        if (verifyAddress.isEmpty() || getProductAmount(productId) <= 0)
            return false;
        Renderer.queueEvent(() -> SandboxPurchase.resumed(productId, transactionId).begin(verifyAddress));
        return true;
    }

    private static void describeProducts(String[] productIds)
    {
        boolean allKnown = true;
        for (String productId : productIds)
        {
            int amount = getProductAmount(productId);
            if (amount > 0)
                productUpdated(PRODUCT_DETAILS.formatted(productId, amount));
            else
                allKnown = false;
        }
        allProductUpdated(allKnown);
    }
}
