#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct lua_State;

namespace engine
{

class LuaFunction;

namespace lua
{
LuaFunction keepFunction(lua_State* state, int index);
}

/// A Lua function kept for later calls, for as long as a copy of this lives; an empty one stands for none.
class LuaFunction
{
public:
    LuaFunction() = default;

    explicit operator bool() const { return _reference != nullptr; }
    /// Where the registry holds it; 0 for none.
    int reference() const { return _reference ? *_reference : 0; }

private:
    friend LuaFunction lua::keepFunction(lua_State* state, int index);
    explicit LuaFunction(int reference);

    std::shared_ptr<const int> _reference;
};
using LuaArgument = std::variant<int, bool, std::string>;

/// The one Lua state of the process; every call into it is protected, re-entrant and logs its errors.
class LuaEngine
{
public:
    static LuaEngine& instance();

    lua_State* state() const { return _state; }

    /// Lets `require` find modules in the folder.
    void addSearchPath(const std::string& folder);
    /// Runs source text as one chunk. The name appears in error messages.
    bool executeString(std::string_view source, const std::string& name = "chunk");
    /// The function's first result: a number truncated, true as 1, and 0 for anything else, an error or no function.
    int call(const LuaFunction& function, std::initializer_list<LuaArgument> arguments = {});
    /// The first result, truncated, where that is a number. Nothing for any other, an error or no function.
    std::optional<int> callForNumber(const LuaFunction& function);
    /// Runs the function, giving its error with a traceback instead of logging it; nothing when it ran through.
    std::optional<std::string> callForError(const LuaFunction& function);
    void collectGarbage();

private:
    LuaEngine();
    bool callProtected(int argumentCount);
    std::optional<std::string> runProtected(int argumentCount);

    lua_State* _state;
    int _errorHandler = 0;
    std::vector<std::string> _searchPaths;
};

/// For native functions that Lua calls. The predicates are strict: a number is no string, nor the other way round.
namespace lua
{

bool isFunction(lua_State* state, int index);
bool isString(lua_State* state, int index);
bool isNumber(lua_State* state, int index);
bool isBoolean(lua_State* state, int index);
/// True when the call has no argument at the index, not even nil.
bool isAbsent(lua_State* state, int index);

/// Keeps the function at the index for as long as a copy of the result lives; anything else gives an empty one.
LuaFunction keepFunction(lua_State* state, int index);

/// Raises a Lua error with exactly this message. Destructors run on the way out.
[[noreturn]] void raiseError(lua_State* state, const std::string& message);
/// Runs a native function's body, turning a C++ exception, which Lua would swallow unseen, into a Lua error.
int translateExceptions(lua_State* state, const std::function<int()>& body);

}

}
