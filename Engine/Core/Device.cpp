/*
 * Keeps one language for the process, English until setLocale() works out another from a locale
 * name.
 */
#include "Engine/Core/Device.h"

namespace engine::device
{
namespace
{

Language deviceLanguage = Language::English;

}

Language language()
{
    return deviceLanguage;
}

void setLocale(const std::string& locale)
{
    // "en_GB.UTF-8" gives "en"; a name without a separator is taken whole.
    const std::string code = locale.substr(0, locale.find_first_of("_-.@"));
    // The regions of Chinese are tested before the plain "zh", which would match them too.
    if (code.empty() || code == "en" || code == "C" || code == "POSIX")
        deviceLanguage = Language::English;
    else if (locale.starts_with("zh_TW") || locale.starts_with("zh_HK"))
        deviceLanguage = Language::TraditionalChinese;
    else if (code == "zh")
        deviceLanguage = Language::Chinese;
    else if (code == "ja")
        deviceLanguage = Language::Japanese;
    else
        deviceLanguage = Language::Other;
}

}
