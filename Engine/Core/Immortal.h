#pragma once

namespace engine
{

/// The process's one T, which is never destroyed: static destructors may use the engine in any order.
template <class T>
T& immortal()
{
    static T* const instance = new T();
    return *instance;
}

}
