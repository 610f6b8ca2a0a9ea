/*
 * Puts a page's full address together anew at each conversion, from a system property, a fixed
 * folder and the page's name.
 */
#include "Classes/GameSystem/Network/ServerAddress.h"

#include "Engine/Jni/Jni.h"

sServerAddress::operator QVLib::cBasicString() const
{
    const std::string SERVER_PREFIX = engine::jni::systemProperty("tarvo.server") + "/ZEM/";
    return SERVER_PREFIX + Page;
}
