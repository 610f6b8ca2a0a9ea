#include "Engine/Core/Object.h"

#include "Engine/Core/Immortal.h"

#include <vector>

namespace engine
{
namespace
{

struct ReleasePool
{
    std::vector<Object*> pending;
};

}

Object::~Object() = default;

void Object::release()
{
    if (--_references > 0)
        return;
    // Keeps a reference that is taken and dropped during destruction from destroying the object again.
    _references = 1;
    delete this;
}

void Object::releaseLater()
{
    immortal<ReleasePool>().pending.push_back(this);
}

void drainReleasePool()
{
    std::vector<Object*>& pending = immortal<ReleasePool>().pending;
    while (!pending.empty())
    {
        for (Object* object : std::exchange(pending, {}))
            object->release();
    }
}

}
