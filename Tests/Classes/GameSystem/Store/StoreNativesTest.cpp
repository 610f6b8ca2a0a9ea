#include "Classes/Data/GameInfo.h"
#include "Engine/Jni/Jni.h"
#include "Tests/Support/ScriptedGameTest.h"

#include <gmock/gmock.h>

using engine::jni::callStatic;
using StoreNatives = cScriptedGameTest;

namespace
{

constexpr const char* STORE_HELPER = "com/orbel/tarvo/StoreHelper";

}

TEST_F(StoreNatives, TheJavaSideReadsBackTheNextPurchaseTimeAtOnceAndFindsTheVerifyingPage)
{
    StartGame();
    callStatic<void>(STORE_HELPER, "setNextMMPurchaseTime", 12345);
    EXPECT_EQ(callStatic<int>(STORE_HELPER, "getNextMMPurchaseTime"), 12345);
    EXPECT_EQ(GameInfo().GetNextMMPurchaseTime(), 12345);
    EXPECT_THAT(callStatic<std::string>(STORE_HELPER, "getVerifyURL"), testing::EndsWith("/verifyGP.php"));
}
