#pragma once

#include <jni.h>

namespace shell
{

/// Gives the Java class Desktop its native methods.
void registerDesktopNatives(JNIEnv* env, jclass desktop);

/// Whether the game has asked to end, as it does after the message of a fault that stops it.
bool isEndRequested();

}
