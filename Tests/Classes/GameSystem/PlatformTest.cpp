/*
 * Calls the platform functions on a started engine and checks what comes back: Play services are
 * available, no web view is open, and the analytics key matches the settings.
 */
#include "Classes/GameSystem/Platform/Platform.h"

#include "Engine/Jni/Jni.h"
#include "Generated/Settings.h"
#include "Tests/Support/GameTest.h"

using engine::jni::callStatic;
using Platform = cGameTest;

TEST_F(Platform, TheDevicesSignInAndKeysAnswerThroughJava)
{
    StartEngine();
    EXPECT_TRUE(isGooglePlayServicesAvailableJni());
    EXPECT_TRUE(Java_com_orbel_tarvo_GooglePlayServices::isGooglePlayServicesAvailable());
    // Nothing that these two calls may return is checked, so they only have to come back.
    Java_com_orbel_tarvo_GooglePlayServices::googleApiClientInit();
    Java_com_orbel_tarvo_GooglePlayServices::googleApiClientConnect();
    EXPECT_FALSE(Java_com_orbel_tarvo_WebView::isOpenWebview());

    constexpr const char* helper = "com/orbel/tarvo/ZEMHelper";
    EXPECT_EQ(callStatic<std::string>(helper, "getTalkingDataAppKey"), Settings::AnalyticsKey);
    EXPECT_EQ(callStatic<std::string>(helper, "getFackbookAppID"), "");
}
