#pragma once

#include <locale.h>

namespace QVLib
{

/// While one lives, the C library reads and writes this thread's numbers with a point, whatever the user's locale.
class cClassicLocale
{
public:
    cClassicLocale() : _Previous(uselocale(GetClassic())) {}
    cClassicLocale(const cClassicLocale&) = delete;
    cClassicLocale& operator=(const cClassicLocale&) = delete;
    ~cClassicLocale() { uselocale(_Previous); }

private:
    static locale_t GetClassic()
    {
        static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
        return classic;
    }

    locale_t _Previous;
};

}
