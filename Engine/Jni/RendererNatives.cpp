// The engine's native methods of the Java renderer. The one that launches the game belongs to the game.

#include "Engine/Core/Device.h"
#include "Engine/Core/Files.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Jni/Jni.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/View.h"

using namespace engine;

// C linkage keeps the names unmangled. The VM finds each function by its package, class and method
// name, so renaming on either side breaks the link.
extern "C"
{

    JNIEXPORT void JNICALL Java_com_orbel_tarvo_Renderer_nativeConfigure(JNIEnv* env, jobject, jstring resourceRoot,
                                                                         jstring locale)
    {
        files::setResourceRoot(jni::toString(env, resourceRoot));
        device::setLocale(jni::toString(env, locale));
    }

    JNIEXPORT void JNICALL Java_com_orbel_tarvo_Renderer_nativeResize(JNIEnv*, jobject, jint width, jint height)
    {
        director().view().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    }

    JNIEXPORT void JNICALL Java_com_orbel_tarvo_Renderer_nativeTick(JNIEnv*, jobject, jfloat seconds)
    {
        director().tick(seconds);
    }

    JNIEXPORT jboolean JNICALL Java_com_orbel_tarvo_Renderer_nativeRender(JNIEnv*, jobject, jboolean force)
    {
        return director().drawFrame(force);
    }

    // The id ties a touch's calls together, and positions are passed on unconverted. Reusing the
    // id of an open touch cancels that one first.
    JNIEXPORT void JNICALL Java_com_orbel_tarvo_Renderer_nativeTouchBegin(JNIEnv*, jobject, jint id, jfloat x, jfloat y)
    {
        director().touchDispatcher().begin(id, {x, y});
    }

    // A move for an id without an open touch does nothing.
    JNIEXPORT void JNICALL Java_com_orbel_tarvo_Renderer_nativeTouchMove(JNIEnv*, jobject, jint id, jfloat x, jfloat y)
    {
        director().touchDispatcher().move(id, {x, y});
    }

    JNIEXPORT void JNICALL Java_com_orbel_tarvo_Renderer_nativeTouchEnd(JNIEnv*, jobject, jint id, jfloat x, jfloat y)
    {
        director().touchDispatcher().end(id, {x, y});
    }

    // Needs no position: handlers get the last one known.
    JNIEXPORT void JNICALL Java_com_orbel_tarvo_Renderer_nativeTouchCancel(JNIEnv*, jobject, jint id)
    {
        director().touchDispatcher().cancel(id);
    }

    JNIEXPORT void JNICALL Java_com_orbel_tarvo_Renderer_nativeInsertText(JNIEnv* env, jobject, jstring text)
    {
        // The converted string lives only until this call returns, so a receiver must copy what it
        // keeps. Null text arrives as an empty string.
        keyboard::insertText(jni::toString(env, text));
    }

    JNIEXPORT void JNICALL Java_com_orbel_tarvo_Renderer_nativeDeleteBackward(JNIEnv*, jobject)
    {
        keyboard::deleteBackward();
    }

    JNIEXPORT void JNICALL Java_com_orbel_tarvo_Renderer_nativePause(JNIEnv*, jobject)
    {
        // Without an application the event is dropped, as it is on resume and close.
        if (Application* application = director().application())
            application->didEnterBackground();
    }

    JNIEXPORT void JNICALL Java_com_orbel_tarvo_Renderer_nativeResume(JNIEnv*, jobject)
    {
        if (Application* application = director().application())
            application->willEnterForeground();
    }

    // Only tells the application. HttpClient::shutDown is not called here, so ending its worker
    // thread is not part of this step.
    JNIEXPORT void JNICALL Java_com_orbel_tarvo_Renderer_nativeClose(JNIEnv*, jobject)
    {
        if (Application* application = director().application())
            application->willTerminate();
    }
}
