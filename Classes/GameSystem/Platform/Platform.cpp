/*
 * Bridges the game and its Java side. Most functions forward to a static Java method of the helper
 * or the main activity class through callStatic, which turns the arguments and results into JNI
 * types. In the other direction, two exported functions at the end hand settings to Java. Nothing
 * is cached here, so each query asks Java again.
 */
#include "Classes/GameSystem/Platform/Platform.h"

#include "Engine/Jni/Jni.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/View.h"
#include "Generated/Settings.h"

using engine::jni::callStatic;

namespace
{

// JNI finds classes by these slash-separated names at run time, so a rename on the Java side has
// to be repeated here; the C++ compiler cannot notice a mismatch.
constexpr char HELPER_CLASS[] = "com/orbel/tarvo/ZEMHelper";
constexpr char MAIN_CLASS[] = "com/orbel/tarvo/Main";

const char* const TALKING_DATA_APP_KEY = Settings::AnalyticsKey;
constexpr char FACEBOOK_APP_ID[] = "";

}

void ShowActivityCircle()
{
    callStatic<void>(HELPER_CLASS, "showActivityCircle");
}

void HideActivityCircle()
{
    callStatic<void>(HELPER_CLASS, "hideActivityCircle");
}

void AppendLoadingView()
{
    // The loading view is the activity circle itself, not a second indicator, so RemoveLoadingView
    // also hides a circle that ShowActivityCircle put up.
    ShowActivityCircle();
}

void RemoveLoadingView()
{
    HideActivityCircle();
}

void ShowTap(engine::Point pixel)
{
    const engine::Director& director = engine::director();
    // The three factors multiply: a view scale of 1.5, a content scale of 2 and a resource scale
    // of 1 give 3.
    const float scale = director.view().scale() * director.contentScale() * director.resourceScale();
    // The casts cut off fractions, so 10.9 is sent as 10.
    callStatic<void>(HELPER_CLASS, "showTapSignal", static_cast<int>(pixel.x), static_cast<int>(pixel.y), scale);
}

void EndGame()
{
    callStatic<void>(HELPER_CLASS, "endGame");
}

QVLib::cBasicString GetCacheDir()
{
    return callStatic<std::string>(HELPER_CLASS, "getCacheDir");
}

QVLib::cBasicString GetVersion()
{
    return callStatic<std::string>(HELPER_CLASS, "getVersion");
}

QVLib::cBasicString SetUpDataPath(const QVLib::cBasicString& folder)
{
    // The folder is converted to std::string explicitly, because callStatic works out the JNI type
    // from the type of its argument.
    return callStatic<std::string>(HELPER_CLASS, "setUpDataPath", std::string(folder));
}

QVLib::cBasicString FindDataPath(const QVLib::cBasicString& folder)
{
    return callStatic<std::string>(HELPER_CLASS, "dataPath", std::string(folder));
}

bool isGooglePlayServicesAvailableJni()
{
    return callStatic<bool>(MAIN_CLASS, "isGooglePlayServicesAvailable");
}

void googleApiClientInitJni()
{
    callStatic<void>(MAIN_CLASS, "googleApiClientInit");
}

void googleApiClientConnectJni()
{
    callStatic<void>(MAIN_CLASS, "googleApiClientConnect");
}

bool isGoogleApiConnectSuccessJni()
{
    return callStatic<bool>(MAIN_CLASS, "isGoogleApiConnectSuccess");
}

void openWebviewJni()
{
    callStatic<void>(MAIN_CLASS, "openZendeskWebView");
}

bool isOpenWebviewJni()
{
    return callStatic<bool>(MAIN_CLASS, "isOpenWebview");
}

bool Java_com_orbel_tarvo_GooglePlayServices::isGooglePlayServicesAvailable()
{
    // The methods of this class and of the web view class below only forward to the free functions
    // above, so a change made there reaches both ways of calling.
    return isGooglePlayServicesAvailableJni();
}

void Java_com_orbel_tarvo_GooglePlayServices::googleApiClientInit()
{
    googleApiClientInitJni();
}

void Java_com_orbel_tarvo_GooglePlayServices::googleApiClientConnect()
{
    googleApiClientConnectJni();
}

bool Java_com_orbel_tarvo_GooglePlayServices::isGoogleApiConnectSuccess()
{
    return isGoogleApiConnectSuccessJni();
}

void Java_com_orbel_tarvo_WebView::openWebview()
{
    openWebviewJni();
}

bool Java_com_orbel_tarvo_WebView::isOpenWebview()
{
    return isOpenWebviewJni();
}

// The VM finds this function by its exported name, made up of package, class and method, so the
// name must match the native method declared in Java letter for letter.
extern "C" JNIEXPORT jstring JNICALL Java_com_orbel_tarvo_ZEMHelper_getTalkingDataAppKey(JNIEnv* env, jclass)
{
    return engine::jni::toJavaString(env, TALKING_DATA_APP_KEY);
}

// Bound by name in the same way, so its spelling can only change together with the Java
// declaration.
extern "C" JNIEXPORT jstring JNICALL Java_com_orbel_tarvo_ZEMHelper_getFackbookAppID(JNIEnv* env, jclass)
{
    return engine::jni::toJavaString(env, FACEBOOK_APP_ID);
}
