#pragma once

#include <jni.h>

namespace shell
{

/// Gives the Java class Desktop its native methods.
void registerDesktopNatives(JNIEnv* env, jclass desktop);

}
