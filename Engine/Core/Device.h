#pragma once

#include <string>

/// What the host has told the engine about the device.
namespace engine::device
{

enum class Language
{
    English,
    Chinese,
    TraditionalChinese,
    Japanese,
    Other
};

Language language();
/// Takes a locale name such as "en_GB.UTF-8".
void setLocale(const std::string& locale);

}
