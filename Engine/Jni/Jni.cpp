/*
 * Wraps JNI calls to static Java methods and converts strings. A StaticCall opens a local frame
 * and looks up the method, invoke runs it and clears any exception, and the destructor pops the
 * frame. Environments belong to one thread, so each call fetches its own.
 */
#include "Engine/Jni/Jni.h"

#include "Engine/Core/Log.h"

namespace engine::jni
{

namespace
{

constexpr jint localReferenceCapacity = 16;
constexpr const char* stringClassName = "java/lang/String";

JavaVM* javaVm = nullptr;

}

void setJavaVm(JavaVM* vm)
{
    javaVm = vm;
}

JNIEnv* environment()
{
    // GetEnv fails on a thread that is not attached to the VM.
    void* env = nullptr;
    if (!javaVm || javaVm->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK)
        return nullptr;
    return static_cast<JNIEnv*>(env);
}

std::string toString(JNIEnv* env, jstring text)
{
    if (!text || env->PushLocalFrame(localReferenceCapacity) != JNI_OK)
        return {};
    // Goes through String.getBytes because JNI's own UTF functions use the modified form, where an
    // emoji takes six bytes instead of four.
    const jmethodID getBytes = env->GetMethodID(env->FindClass(stringClassName), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    std::string result;
    if (!env->ExceptionCheck())
    {
        const jsize length = env->GetArrayLength(bytes);
        result.resize(length);
        env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    }
    env->PopLocalFrame(nullptr);
    return result;
}

jstring toJavaString(JNIEnv* env, const std::string& text)
{
    if (env->PushLocalFrame(localReferenceCapacity) != JNI_OK)
        return nullptr;
    const auto length = static_cast<jsize>(text.size());
    jobject result = nullptr;
    if (const jbyteArray bytes = env->NewByteArray(length))
    {
        env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
        const jclass stringClass = env->FindClass(stringClassName);
        const jmethodID constructor = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
        result = env->NewObject(stringClass, constructor, bytes, env->NewStringUTF("UTF-8"));
    }
    // Popping with the result carries it into the enclosing frame as a new local reference; the
    // other references are released.
    return static_cast<jstring>(env->PopLocalFrame(result));
}

std::string systemProperty(const std::string& name)
{
    // An unset property comes back as null, which toString makes empty.
    return callStatic<std::string>("java/lang/System", "getProperty", name);
}

StaticCall::StaticCall(const char* className, const char* method, const std::string& signature) : _env(environment())
{
    if (_env && _env->PushLocalFrame(localReferenceCapacity) != JNI_OK)
    {
        // A failed push leaves an exception pending and no frame, so the null environment also
        // keeps the destructor from popping one.
        _env->ExceptionClear();
        _env = nullptr;
    }
    if (!_env)
        return;

    _class = _env->FindClass(className);
    if (_class)
        _method = _env->GetStaticMethodID(_class, method, signature.c_str());
    if (!_method)
    {
        // A failed lookup leaves a Java exception pending, which must go before further JNI calls.
        _env->ExceptionClear();
        logError(std::string("Java method not found: ") + className + "." + method + signature);
    }
}

StaticCall::~StaticCall()
{
    if (_env)
        _env->PopLocalFrame(nullptr);
}

bool StaticCall::clearException()
{
    _thrown = _env->ExceptionCheck();
    if (_thrown)
    {
        // Prints the exception and clears it as a side effect.
        _env->ExceptionDescribe();
        logError("A Java method ended with an exception");
    }
    return _thrown;
}

template <>
void StaticCall::invoke(const jvalue* arguments)
{
    _env->CallStaticVoidMethodA(_class, _method, arguments);
    clearException();
}

template <>
bool StaticCall::invoke(const jvalue* arguments)
{
    const jboolean result = _env->CallStaticBooleanMethodA(_class, _method, arguments);
    // After an exception the returned value means nothing, so it is replaced by false.
    return !clearException() && result == JNI_TRUE;
}

template <>
int StaticCall::invoke(const jvalue* arguments)
{
    const jint result = _env->CallStaticIntMethodA(_class, _method, arguments);
    return clearException() ? 0 : result;
}

template <>
std::string StaticCall::invoke(const jvalue* arguments)
{
    const jobject result = _env->CallStaticObjectMethodA(_class, _method, arguments);
    // The exception has to be cleared first, since toString makes JNI calls itself.
    return clearException() ? std::string() : toString(_env, static_cast<jstring>(result));
}

}
