/*
 * Implements the native methods of the Java class Desktop and binds them to it. Most calls convert
 * their arguments and pass them on to the engine or to SDL. Two have effects that outlast the
 * call: ending the game sets a flag and queues a quit event, and posting a form keeps its Java
 * listener until the reply has been delivered.
 */
#include "Shell/Host/DesktopNatives.h"

#include "Engine/Core/Log.h"
#include "Engine/Http/HttpClient.h"
#include "Engine/Jni/Jni.h"
#include "Engine/Scene/MessageBox.h"
#include "Shell/Host/Signals.h"

#include <SDL_events.h>
#include <SDL_misc.h>

namespace shell
{

namespace
{

using engine::jni::toString;

void nativeShowRipple(JNIEnv*, jclass, jint x, jint y, jfloat scale)
{
    showRipple({static_cast<float>(x), static_cast<float>(y)}, scale);
}

void nativeShowActivityCircle(JNIEnv*, jclass, jboolean shown)
{
    showActivityCircle(shown);
}

void nativeShowMessage(JNIEnv* env, jclass, jstring title, jstring text)
{
    engine::showMessageBox(toString(env, title), toString(env, text));
}

// Set once and never cleared, for the life of the process. It also serves a run without a window,
// which does not see the quit event.
bool endRequested = false;

void nativeEndGame(JNIEnv*, jclass)
{
    endRequested = true;
    // The window's loop closes at a quit as it does when its player closes it; without a window nothing hears it.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

jboolean nativeOpenBrowser(JNIEnv* env, jclass, jstring address)
{
    // SDL reports success as 0.
    return SDL_OpenURL(toString(env, address).c_str()) == 0;
}

// Looks the method up on the listener's own class; the signature stands for a boolean and a
// String, returning nothing.
void deliverReply(JNIEnv* env, jobject listener, const engine::HttpResponse& response)
{
    const jclass listenerClass = env->GetObjectClass(listener);
    const jmethodID onReply = env->GetMethodID(listenerClass, "onReply", "(ZLjava/lang/String;)V");
    const jstring body = engine::jni::toJavaString(env, response.body);
    env->CallVoidMethod(listener, onReply, response.succeeded, body);
    if (env->ExceptionCheck())
    {
        // Printing the exception also clears it. Left pending, it would make most later JNI calls
        // invalid.
        env->ExceptionDescribe();
        engine::logError("The Java side could not handle a reply");
    }
    // Local references otherwise last until control returns to Java, and a callback cannot count
    // on that happening soon.
    env->DeleteLocalRef(body);
    env->DeleteLocalRef(listenerClass);
}

void nativePostForm(JNIEnv* env, jclass, jstring address, jstring form, jobject listener)
{
    // The listener passed in is valid only during this call, so a global reference carries it to
    // the reply. Copies of the callback share it, and the last one to go deletes it. A JNIEnv
    // belongs to one thread, so the callback must run and be destroyed on this one.
    const std::shared_ptr<_jobject> kept(env->NewGlobalRef(listener),
                                         [env](jobject kept) { env->DeleteGlobalRef(kept); });
    engine::HttpClient::instance().send({
        .method = engine::HttpMethod::Post,
        .url = toString(env, address),
        .body = toString(env, form),
        .onResponse = [env, kept](const engine::HttpResponse& response) { deliverReply(env, kept.get(), response); },
    });
}

// The cast drops the function's type, so the signature must be kept in step by hand: "(IIF)V"
// matches jint, jint, jfloat after the two standard parameters.
template <class Function>
JNINativeMethod native(const char* name, const char* signature, Function* function)
{
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

}

bool isEndRequested()
{
    return endRequested;
}

void registerDesktopNatives(JNIEnv* env, jclass desktop)
{
    const std::array methods{
        native("showRipple", "(IIF)V", nativeShowRipple),
        native("showActivityCircle", "(Z)V", nativeShowActivityCircle),
        native("showMessage", "(Ljava/lang/String;Ljava/lang/String;)V", nativeShowMessage),
        native("openBrowser", "(Ljava/lang/String;)Z", nativeOpenBrowser),
        native("endGame", "()V", nativeEndGame),
        native("postForm", "(Ljava/lang/String;Ljava/lang/String;Lcom/orbel/tarvo/Desktop$ReplyListener;)V",
               nativePostForm),
    };
    // A name or signature unknown to the Java class leaves an exception pending, which the Host
    // constructor checks for right after this call.
    env->RegisterNatives(desktop, methods.data(), methods.size());
}

}
