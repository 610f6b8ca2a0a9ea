#pragma once

#include <memory>

namespace QVLib
{

/// Holds the one T of the process, made on first use: cSingleton<cData>::Instance()->SaveEverything().
template <class T>
class cSingleton
{
public:
    static std::shared_ptr<T>& Instance()
    {
        // Never destroyed: singletons use each other and the static mappers, so no order at exit would be safe.
        static auto& _Instance = *new std::shared_ptr<T>;
        if (!_Instance)
        {
            _Instance.reset(new T);
        }
        return _Instance;
    }
};

}
