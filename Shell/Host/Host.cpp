/*
 * Starts the Java virtual machine, creates the game's Java objects and forwards the shell's input,
 * time and drawing to them. Nearly everything goes to one Renderer object, through methods looked
 * up by name and signature. After each call a pending Java exception is rethrown in C++, so a
 * failure reaches the caller before any further JNI call is made.
 */
#include "Shell/Host/Host.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Http/HttpClient.h"
#include "Engine/Jni/Jni.h"
#include "Shell/Host/BuildSettings.h"
#include "Shell/Host/DesktopNatives.h"
#include "Shell/Host/Installation.h"
#include "Shell/Host/JavaVm.h"

namespace shell
{

namespace
{

std::map<std::string, std::string> systemProperties(const HostSettings& settings, const DataFolder& dataFolder)
{
    return {
        {"tarvo.library", gameLibrary()},  {"tarvo.resources", resourceFolder()},
        {"tarvo.version", gameVersion},    {"tarvo.data", dataFolder.path()},
        {"tarvo.server", settings.server}, {"tarvo.helpDesk", settings.helpDesk},
        {"tarvo.locale", settings.locale}, {"tarvo.storeRepeat", settings.storeRepeat},
    };
}

}

Host::Host(const HostSettings& settings)
    : _dataFolder(settings.dataFolder), _env(startJavaVm(systemProperties(settings, _dataFolder)))
{
    // Must come before onCreate, so that Java code started there can already call the native
    // methods.
    registerDesktopNatives(_env, findClass("com/orbel/tarvo/Desktop"));
    rethrowJavaException(_env);

    const jclass mainClass = findClass("com/orbel/tarvo/Main");
    _env->CallStaticVoidMethod(mainClass, _env->GetStaticMethodID(mainClass, "onCreate", "()V"));
    rethrowJavaException(_env);

    // Has to be set before findMethod is used, which searches this class; "<init>" is JNI's name
    // for a constructor.
    _rendererClass = findClass("com/orbel/tarvo/Renderer");
    _renderer = _env->NewObject(_rendererClass, findMethod("<init>", "()V"));
    rethrowJavaException(_env);
}

Host::~Host()
{
    engine::HttpClient::instance().shutDown();
    engine::Audio::instance().shutDown();
}

jclass Host::findClass(const char* name)
{
    const jclass found = _env->FindClass(name);
    rethrowJavaException(_env);
    return found;
}

// A missing method becomes a C++ exception here, so callers never receive a null id.
jmethodID Host::findMethod(const char* name, const std::string& signature)
{
    const jmethodID found = _env->GetMethodID(_rendererClass, name, signature.c_str());
    rethrowJavaException(_env);
    return found;
}

// Derives the Java signature from the C++ argument types, so these must match the Java method
// exactly: two ints ask for "(II)V", and a float asks for "(F)V". Passing a double where Java
// declares a float would fail the lookup.
template <class... Arguments>
void Host::call(const char* method, Arguments... arguments)
{
    _env->CallVoidMethod(_renderer, findMethod(method, engine::jni::signatureOf<void, Arguments...>()), arguments...);
    rethrowJavaException(_env);
}

void Host::launchGame(PixelSize surface)
{
    call("onSurfaceCreated", surface.width, surface.height);
}

void Host::resize(PixelSize surface)
{
    call("onSurfaceChanged", surface.width, surface.height);
}

void Host::tick(float seconds)
{
    call("onTick", seconds);
}

// Written out because call handles only methods that return nothing. The result tells the event
// loop whether there is a new picture to present.
bool Host::drawFrame(bool force)
{
    const bool drawn = _env->CallBooleanMethod(_renderer, findMethod("onDrawFrame", "(Z)Z"), force);
    rethrowJavaException(_env);
    return drawn;
}

void Host::pointerDown(engine::Point position)
{
    call("onPointerDown", position.x, position.y);
}

void Host::pointerMove(engine::Point position)
{
    call("onPointerMove", position.x, position.y);
}

void Host::pointerUp(engine::Point position)
{
    call("onPointerUp", position.x, position.y);
}

void Host::pointerLost()
{
    call("onPointerLost");
}

void Host::insertText(const std::string& text)
{
    const jstring javaText = engine::jni::toJavaString(_env, text);
    _env->CallVoidMethod(_renderer, findMethod("onText", "(Ljava/lang/String;)V"), javaText);
    // Released before the rethrow, which would otherwise skip it. JNI permits this call while an
    // exception is pending.
    _env->DeleteLocalRef(javaText);
    rethrowJavaException(_env);
}

void Host::deleteBackward()
{
    call("onBackspace");
}

void Host::enterBackground()
{
    call("onPause");
}

void Host::enterForeground()
{
    call("onResume");
}

// Only tells the Java side; HTTP and audio are shut down by the destructor.
void Host::close()
{
    call("onClose");
}

}
