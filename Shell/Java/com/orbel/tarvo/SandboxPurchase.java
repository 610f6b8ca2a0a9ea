package com.orbel.tarvo;

import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.util.OptionalInt;
import java.util.UUID;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * One purchase: logged, verified by the web server, then completed. A resumed one, which the game's ledger holds
 * already but a crash kept from being credited, is verified again and completed under its own transaction id.
 * The server's verdict is a flat JSON object of integers: "error", and optionally "invite" (0 or 1) and "bonus".
 */
final class SandboxPurchase implements Desktop.ReplyListener
{
    private final String productId;
    private final String transactionId;
    private final boolean isResumed;

    SandboxPurchase(String productId)
    {
        this(productId, "sandbox-" + UUID.randomUUID(), false);
    }

    private SandboxPurchase(String productId, String transactionId, boolean isResumed)
    {
        this.productId = productId;
        this.transactionId = transactionId;
        this.isResumed = isResumed;
    }

    static SandboxPurchase resumed(String productId, String transactionId)
    {
        return new SandboxPurchase(productId, transactionId, true);
    }

    void begin(String verifyAddress)
    {
        if (!isResumed)
        {
            StoreHelper.logTransaction(transactionId, productId);
            StoreHelper.transactionVerifing(productId, transactionId);
        }
        Desktop.postForm(verifyAddress, receipt(), this);
    }

    @Override public void onReply(boolean succeeded, String body)
    {
        OptionalInt error = succeeded ? integerMember(body, "error") : OptionalInt.empty();
        if (error.isPresent())
            complete(error.getAsInt(), body);
        else if (isResumed)
            StoreHelper.retryUnanswered(transactionId);
        else
            abandon();
    }

    private void complete(int error, String verdict)
    {
        boolean verified = error == 0;
        boolean invitePurchase = verified && integerMember(verdict, "invite").orElse(0) == 1;
        int bonus = verified ? Math.max(0, integerMember(verdict, "bonus").orElse(0)) : 0;
        StoreHelper.logVerified(transactionId, error, invitePurchase, bonus);
        StoreHelper.transactionCompleted(verified, productId, transactionId, invitePurchase, bonus);
    }

    private void abandon()
    {
        // Nothing was charged, so the ledger's entry is closed rather than left for a retry.
        StoreHelper.logNotified(transactionId);
        StoreHelper.transactionFailed("The server did not confirm the purchase. Nothing was charged.");
    }

    private String receipt()
    {
        return String.join("&", field("transaction_id", transactionId), field("product_id", productId),
                           field("amount", Integer.toString(StoreHelper.getProductAmount(productId))),
                           field("invite_code", StoreHelper.getInviteCode()),
                           field("claiming_code", StoreHelper.getClaimingCode()));
    }

    private static String field(String name, String value)
    {
        return name + "=" + URLEncoder.encode(value, StandardCharsets.UTF_8);
    }

    private static OptionalInt integerMember(String json, String name)
    {
        Matcher member = Pattern.compile("\"" + name + "\"\\s*:\\s*(-?\\d{1,9})\\s*[,}]").matcher(json);
        return member.find() ? OptionalInt.of(Integer.parseInt(member.group(1))) : OptionalInt.empty();
    }
}
