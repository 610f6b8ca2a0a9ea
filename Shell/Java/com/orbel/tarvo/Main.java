package com.orbel.tarvo;

/** The application: loads the game's library and answers for the sign-in service and the help desk. */
public final class Main
{
    private static final String HELP_DESK_TITLE = "Help desk";

    private Main()
    {
    }

    /** Called by the host, once, before the renderer is made. The library is the file that the host already runs on. */
    static void onCreate()
    {
        System.load(Settings.library());
    }

    // A desktop has no account to sign in to, so the player always counts as connected.
    static boolean isGooglePlayServicesAvailable()
    {
        return true;
    }

    static void googleApiClientInit()
    {
    }

    static void googleApiClientConnect()
    {
    }

    static boolean isGoogleApiConnectSuccess()
    {
        return true;
    }

    static void openZendeskWebView()
    {
        String address = Settings.helpDesk();
        if (address.isEmpty())
            Desktop.showMessage(HELP_DESK_TITLE, "This copy of the game has no help desk.");
        else if (!Desktop.openBrowser(address))
            Desktop.showMessage(HELP_DESK_TITLE, "No browser could be opened. The help desk is at " + address);
    }

    /** The help desk opens in the player's own browser, so it never covers the game. */
    static boolean isOpenWebview()
    {
        return false;
    }
}
