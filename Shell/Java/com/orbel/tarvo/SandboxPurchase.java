package com.orbel.tarvo;

import java.io.File;
import java.io.IOException;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.LinkedHashSet;
import java.util.OptionalInt;
import java.util.Set;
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
    private String verifyAddress = "";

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

    /** Hands on again, as a real store does at the next start, each purchase whose completion a kill cut short. */
    static void deliverUnconsumed(String verifyAddress)
    {
        if (!keepsUnconsumed())
            return;
        for (String line : readUnconsumed())
        {
            String[] purchase = line.split(" ", 2);
            if (purchase.length == 2)
                Renderer.queueEvent(() -> new SandboxPurchase(purchase[1], purchase[0], false).begin(verifyAddress));
        }
    }

    void begin(String verifyAddress)
    {
        if (!isResumed)
        {
            keepUnconsumed(true);
            StoreHelper.logTransaction(transactionId, productId);
            StoreHelper.transactionVerifing(productId, transactionId);
        }
        this.verifyAddress = verifyAddress;
        Desktop.postForm(verifyAddress, receipt(), this);
    }

    @Override public void onReply(boolean succeeded, String body)
    {
        OptionalInt error = succeeded ? integerMember(body, "error") : OptionalInt.empty();
        if (error.isPresent())
        {
            complete(error.getAsInt(), body);
            keepUnconsumed(false);
            repeat(error.getAsInt(), body);
        }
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

    /** A store may hand on its answer for a transaction twice; the sandbox does so only where a test asks it to. */
    private void repeat(int error, String verdict)
    {
        String repeat = Settings.storeRepeat();
        if (repeat.equals("now"))
            complete(error, verdict);
        else if (repeat.equals("event"))
            Renderer.queueEvent(() -> complete(error, verdict));
        else if (repeat.equals("verify"))
            Desktop.postForm(verifyAddress, receipt(), this::completeAgain);
    }

    private void completeAgain(boolean succeeded, String body)
    {
        OptionalInt error = succeeded ? integerMember(body, "error") : OptionalInt.empty();
        if (error.isPresent())
            complete(error.getAsInt(), body);
    }

    /**
     * A real store keeps a purchase until the app has taken it, and hands it on again at the next start when a kill
     * came first. The sandbox does so only where a test asks it to, keeping such purchases in the data folder.
     */
    private static boolean keepsUnconsumed()
    {
        return Settings.storeRepeat().equals("restart");
    }

    private void keepUnconsumed(boolean isKept)
    {
        if (!keepsUnconsumed())
            return;
        Set<String> lines = readUnconsumed();
        String line = transactionId + " " + productId;
        if (isKept)
            lines.add(line);
        else
            lines.remove(line);
        try
        {
            Files.write(unconsumedFile(), lines);
        }
        catch (IOException failure)
        {
            Desktop.showMessage("Error", "The sandbox store cannot keep its purchases: " + failure.getMessage());
        }
    }

    private static Set<String> readUnconsumed()
    {
        try
        {
            return new LinkedHashSet<>(Files.readAllLines(unconsumedFile()));
        }
        catch (IOException absent)
        {
            return new LinkedHashSet<>();
        }
    }

    private static Path unconsumedFile()
    {
        return new File(Settings.dataFolder(), "SandboxPurchases.txt").toPath();
    }

    private void abandon()
    {
        keepUnconsumed(false);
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
