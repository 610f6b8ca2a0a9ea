/*
 * Reads environment variables, and overrides one for the lifetime of an object.
 */
#include "Shell/Host/Environment.h"

#include <cstdlib>

namespace shell
{

std::string environmentValue(std::initializer_list<const char*> names)
{
    for (const char* name : names)
    {
        const char* value = std::getenv(name);
        if (value && *value)
            return value;
    }
    return {};
}

// Keeps the name as a bare pointer, so the name must outlive this object.
ScopedVariable::ScopedVariable(const char* name, const char* value) : _name(name)
{
    // Copied, because setenv may invalidate the pointer.
    if (const char* previous = std::getenv(name))
        _previous = previous;
    setenv(name, value, true);
}

ScopedVariable::~ScopedVariable()
{
    // A variable that was unset becomes unset again, not empty.
    if (_previous)
        setenv(_name, _previous->c_str(), true);
    else
        unsetenv(_name);
}

}
