package com.orbel.tarvo;

/** The services of the host program, which registers these methods itself. */
final class Desktop
{
    /** Hears the answer to a request, on the main thread. */
    interface ReplyListener
    {
        void onReply(boolean succeeded, String body);
    }

    private Desktop()
    {
    }

    static native void showRipple(int x, int y, float scale);

    static native void showActivityCircle(boolean shown);

    static native void showMessage(String title, String text);

    static native boolean openBrowser(String address);

    /** Closes the window, as its player would. */
    static native void endGame();

    static native void postForm(String address, String form, ReplyListener listener);
}
