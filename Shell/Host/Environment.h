#pragma once

#include <initializer_list>
#include <optional>
#include <string>

namespace shell
{

/// The value of the first of these environment variables that is set and not empty.
std::string environmentValue(std::initializer_list<const char*> names);

/// Gives an environment variable another value for a while.
class ScopedVariable
{
public:
    ScopedVariable(const char* name, const char* value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* _name;
    std::optional<std::string> _previous;
};

}
