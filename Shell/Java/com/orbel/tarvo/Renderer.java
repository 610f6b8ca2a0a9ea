package com.orbel.tarvo;

import java.util.ArrayDeque;

/** Passes the host's surface, frames and input on to the game's library, all on the main thread. */
public final class Renderer
{
    private static final int POINTER_ID = 0;
    private static final float DRAG_THRESHOLD_PIXELS = 8;
    private static final ArrayDeque<Runnable> events = new ArrayDeque<>();

    private boolean paused;
    private boolean touching;
    private boolean dragging;
    private float downX;
    private float downY;

    Renderer()
    {
        nativeConfigure(Settings.resourceFolder().getPath(), Settings.locale());
    }

    /** Runs the event before the next frame, and so never inside the call from the game that asked for it. */
    static void queueEvent(Runnable event)
    {
        events.add(event);
    }

    void onSurfaceCreated(int width, int height)
    {
        nativeInit(width, height);
    }

    void onSurfaceChanged(int width, int height)
    {
        nativeResize(width, height);
    }

    /** In the background the game hears of the time alone: the events wait for its return. */
    void onTick(float seconds)
    {
        for (int count = paused ? 0 : events.size(); count > 0; --count)
            events.remove().run();
        nativeTick(seconds);
    }

    boolean onDrawFrame(boolean force)
    {
        return nativeRender(force);
    }

    void onPointerDown(float x, float y)
    {
        onPointerLost();
        touching = true;
        dragging = false;
        downX = x;
        downY = y;
        nativeTouchBegin(POINTER_ID, x, y);
    }

    void onPointerMove(float x, float y)
    {
        // Any move makes a drag of a tap, so the trembling of a hand is held back.
        dragging |= Math.hypot(x - downX, y - downY) >= DRAG_THRESHOLD_PIXELS;
        if (touching && dragging)
            nativeTouchMove(POINTER_ID, x, y);
    }

    void onPointerUp(float x, float y)
    {
        if (touching)
            nativeTouchEnd(POINTER_ID, x, y);
        touching = false;
    }

    void onPointerLost()
    {
        if (touching)
            nativeTouchCancel(POINTER_ID);
        touching = false;
    }

    void onText(String text)
    {
        nativeInsertText(text);
    }

    void onBackspace()
    {
        nativeDeleteBackward();
    }

    void onPause()
    {
        onPointerLost();
        if (!paused)
            nativePause();
        paused = true;
    }

    void onResume()
    {
        if (paused)
            nativeResume();
        paused = false;
    }

    /** The window is closed, minimised or not: the process ends next. */
    void onClose()
    {
        onPause();
        nativeClose();
    }

    private native void nativeConfigure(String resourceRoot, String locale);

    private native void nativeInit(int width, int height);

    private native void nativeResize(int width, int height);

    private native void nativeTick(float seconds);

    private native boolean nativeRender(boolean force);

    private native void nativeTouchBegin(int id, float x, float y);

    private native void nativeTouchMove(int id, float x, float y);

    private native void nativeTouchEnd(int id, float x, float y);

    private native void nativeTouchCancel(int id);

    private native void nativeInsertText(String text);

    private native void nativeDeleteBackward();

    private native void nativePause();

    private native void nativeResume();

    private native void nativeClose();
}
