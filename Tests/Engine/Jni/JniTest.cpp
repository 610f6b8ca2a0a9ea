/*
 * Calls Java methods from C++ through the engine's bridge and checks values, text and failures.
 * The VM comes with the game, so tests call Game() first, except the one that checks the bridge
 * without a VM. Standard Java classes serve as partners whose results are known.
 */
#include "Engine/Jni/Jni.h"

#include "Tests/Support/GameTest.h"

#include <gmock/gmock.h>

using namespace engine::jni;
using testing::ElementsAre;
using testing::HasSubstr;

using Jni = cGameTest;

TEST_F(Jni, CallsWithoutAVmDoNothing)
{
    EXPECT_EQ(systemProperty("java.version"), "");
    EXPECT_FALSE(tryCallStatic("java/lang/System", "gc"));
}

TEST_F(Jni, ArgumentsAndResultsKeepTheirValues)
{
    // Must be set before Game() starts the VM, which receives it as a system property.
    _Options.server = "https://example.org";
    Game();
    EXPECT_EQ(callStatic<int>("java/lang/Math", "max", -3, 7), 7);
    // A float selects the overload that returns an int; for a double, Java's round returns a long.
    EXPECT_EQ(callStatic<int>("java/lang/Math", "round", 2.6f), 3);
    EXPECT_TRUE(callStatic<bool>("java/lang/Boolean", "logicalXor", true, false));
    EXPECT_EQ(systemProperty("tarvo.server"), "https://example.org");
    EXPECT_EQ(systemProperty("tarvo.unknown"), "");
}

TEST_F(Jni, TextsAreRealUtf8)
{
    Game();
    JNIEnv* env = environment();
    const std::string text = std::string("é中😀") + '\0' + "!";
    const jstring javaText = toJavaString(env, text);
    // The face takes two UTF-16 units and the other four characters, the zero included, one each.
    EXPECT_EQ(env->GetStringLength(javaText), 6);
    EXPECT_EQ(toString(env, javaText), text);
}

TEST_F(Jni, MissingMethodsAndExceptionsAreLoggedAndLeaveTheBridgeUsable)
{
    Game();
    EXPECT_FALSE(callStatic<bool>("com/orbel/tarvo/Absent", "isThere"));
    EXPECT_FALSE(tryCallStatic("java/lang/System", "absent"));
    EXPECT_EQ(callStatic<int>("java/lang/Integer", "parseInt", std::string("twelve")), 0);
    // This works only if the exception from "twelve" was cleared, because JNI allows hardly any
    // call while one is pending.
    EXPECT_EQ(callStatic<int>("java/lang/Integer", "parseInt", std::string("12")), 12);
    EXPECT_THAT(Game().takeProblems(),
                ElementsAre(HasSubstr("Absent.isThere()Z"), HasSubstr("System.absent()V"), HasSubstr("exception")));
}
