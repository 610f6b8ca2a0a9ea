#pragma once

#include <utility>

namespace engine
{

/// The base of everything that is kept alive by counting references. A new object has one.
class Object
{
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() { ++_references; }
    void release();
    /// Gives up one reference at the end of the frame, so that an object may drop itself inside its own callback.
    void releaseLater();
    int referenceCount() const { return _references; }

private:
    int _references = 1;
};

/// Carries out every pending releaseLater(); the director does so once a frame.
void drainReleasePool();

/// Makes an object that lives to the end of the frame unless something takes a reference to it.
template <class T, class... Arguments>
T* make(Arguments&&... arguments)
{
    T* object = new T(std::forward<Arguments>(arguments)...);
    object->releaseLater();
    return object;
}

/// A pointer that holds one reference to its object.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(T* object) : _object(object)
    {
        if (_object)
            _object->retain();
    }
    Ref(const Ref& other) : Ref(other._object) {}
    Ref(Ref&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    Ref& operator=(Ref other) noexcept
    {
        std::swap(_object, other._object);
        return *this;
    }
    ~Ref()
    {
        if (_object)
            _object->release();
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    operator T*() const { return _object; }

private:
    T* _object = nullptr;
};

}
