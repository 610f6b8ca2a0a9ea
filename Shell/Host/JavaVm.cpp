#include "Shell/Host/JavaVm.h"

#include "Engine/Jni/Jni.h"
#include "Shell/Host/Environment.h"
#include "Shell/Host/Installation.h"

#include <dlfcn.h>

namespace shell
{

namespace
{

// The Java side is a few thin classes: no compiler threads, the simplest collector, and signals left to the host.
// The VM cuts the main thread's stack down to -Xss, and the whole game runs on that thread.
constexpr std::array leanOptions{"-Xint",
                                 "-Xrs",
                                 "-Xss8m",
                                 "-Xms2m",
                                 "-Xmx32m",
                                 "-XX:+UseSerialGC",
                                 "-XX:-UsePerfData",
                                 "-XX:+DisableAttachMechanism"};

auto loadVmLibrary()
{
    const std::filesystem::path path = javaHome() / "lib/server/libjvm.so";
    void* library = dlopen(path.c_str(), RTLD_LAZY | RTLD_GLOBAL);
    void* entry = library ? dlsym(library, "JNI_CreateJavaVM") : nullptr;
    if (!entry)
        throw std::runtime_error("no Java VM: cannot load " + path.string());
    return reinterpret_cast<decltype(&JNI_CreateJavaVM)>(entry);
}

}

JNIEnv* startJavaVm(const std::map<std::string, std::string>& properties)
{
    std::vector<std::string> texts(leanOptions.begin(), leanOptions.end());
    texts.push_back("-XX:ErrorFile=" + (std::filesystem::temp_directory_path() / "tarvo-crash-%p.log").string());
    texts.push_back("-Djava.class.path=" + javaClasses().string());
    for (const auto& [name, value] : properties)
        texts.push_back("-D" + name + "=" + value);

    std::vector<JavaVMOption> options;
    for (std::string& text : texts)
        options.push_back({text.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

    // The VM takes the encoding of file names from the locale, and would garble a folder's name under "C".
    // It also switches the whole process to that locale, whose decimal comma would break the game's numbers.
    const ScopedVariable utf8("LC_ALL", "C.UTF-8");
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (loadVmLibrary()(&vm, &env, &arguments) != JNI_OK)
        throw std::runtime_error("the Java VM did not start");
    return static_cast<JNIEnv*>(env);
}

void rethrowJavaException(JNIEnv* env)
{
    if (!env->ExceptionCheck())
        return;
    const jthrowable exception = env->ExceptionOccurred();
    env->ExceptionClear();
    const jmethodID describe = env->GetMethodID(env->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    const auto description = static_cast<jstring>(env->CallObjectMethod(exception, describe));
    throw std::runtime_error("the Java side failed: " + engine::jni::toString(env, description));
}

}
