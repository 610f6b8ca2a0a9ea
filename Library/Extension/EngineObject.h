#pragma once

#include "Engine/Core/Object.h"

#include <memory>

/// Gives up a shared pointer's reference at the end of the frame, so that a screen may drop itself in its own handler.
inline void EngineDeleter(engine::Object* object)
{
    if (object)
        object->releaseLater();
}

/// Puts an object that the engine made under a shared pointer; null gives an empty one.
template <class T>
std::shared_ptr<T> WrapEngineObject(T* object)
{
    if (!object)
        return nullptr;
    object->retain();
    return std::shared_ptr<T>(object, EngineDeleter);
}

/// Constructs an engine object under a shared pointer, which takes over its first reference.
template <class T, class... Arguments>
std::shared_ptr<T> MakeEngineObject(Arguments&&... arguments)
{
    return std::shared_ptr<T>(new T(std::forward<Arguments>(arguments)...), EngineDeleter);
}
