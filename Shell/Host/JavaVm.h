#pragma once

#include <jni.h>

#include <map>
#include <string>

namespace shell
{

/// Starts the process's Java VM on this thread, with the shell's classes and the given system properties.
/// The VM lasts until the process ends. Throws std::runtime_error.
JNIEnv* startJavaVm(const std::map<std::string, std::string>& properties);

/// Turns a pending Java exception into a std::runtime_error.
void rethrowJavaException(JNIEnv* env);

}
