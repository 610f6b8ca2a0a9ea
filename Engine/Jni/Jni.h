#pragma once

#include <jni.h>

#include <array>
#include <string>
#include <type_traits>

/// The bridge to the Java side. Without a VM, class or method, a call does nothing and gives false, 0 or no text.
namespace engine::jni
{

void setJavaVm(JavaVM* vm);
/// The calling thread's environment, or null.
JNIEnv* environment();

/// Both convert real UTF-8, not the VM's modified form. A null string is empty.
std::string toString(JNIEnv* env, jstring text);
jstring toJavaString(JNIEnv* env, const std::string& text);

/// A setting of the host, such as "tarvo.server"; empty when it is not set.
std::string systemProperty(const std::string& name);

/// One call of a static method, which releases every local reference that was made for it.
class StaticCall
{
public:
    StaticCall(const char* className, const char* method, const std::string& signature);
    ~StaticCall();
    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;

    bool isFound() const { return _method != nullptr; }

    jvalue argument(bool value) const { return {.z = value}; }
    jvalue argument(int value) const { return {.i = value}; }
    jvalue argument(float value) const { return {.f = value}; }
    jvalue argument(const std::string& value) const { return {.l = toJavaString(_env, value)}; }

    /// The result is void, bool, int or std::string. A Java exception is logged and cleared.
    template <class Result>
    Result invoke(const jvalue* arguments);
    bool hasThrown() const { return _thrown; }

private:
    bool clearException();

    JNIEnv* _env;
    jclass _class = nullptr;
    jmethodID _method = nullptr;
    bool _thrown = false;
};

template <class Type>
inline constexpr const char* typeCode = nullptr;
template <>
inline constexpr const char* typeCode<void> = "V";
template <>
inline constexpr const char* typeCode<bool> = "Z";
template <>
inline constexpr const char* typeCode<int> = "I";
template <>
inline constexpr const char* typeCode<float> = "F";
template <>
inline constexpr const char* typeCode<std::string> = "Ljava/lang/String;";

template <class Result, class... Arguments>
std::string signatureOf()
{
    static_assert(((typeCode<Arguments> != nullptr) && ...), "pass bool, int, float or std::string");
    return (std::string("(") + ... + typeCode<Arguments>)+")" + typeCode<Result>;
}

/// Calls a static method whose signature follows from the types, e.g. `callStatic<bool>(className, "isReady")`.
template <class Result, class... Arguments>
Result callStatic(const char* className, const char* method, const Arguments&... arguments)
{
    StaticCall call(className, method, signatureOf<Result, Arguments...>());
    if (!call.isFound())
        return Result();
    const std::array<jvalue, sizeof...(Arguments)> values{call.argument(arguments)...};
    return call.invoke<Result>(values.data());
}

/// Calls a static method without a result and tells whether it was there and ran to its end.
template <class... Arguments>
bool tryCallStatic(const char* className, const char* method, const Arguments&... arguments)
{
    StaticCall call(className, method, signatureOf<void, Arguments...>());
    if (!call.isFound())
        return false;
    const std::array<jvalue, sizeof...(Arguments)> values{call.argument(arguments)...};
    call.invoke<void>(values.data());
    return !call.hasThrown();
}

}
