/*
 * Runs Lua on one shared state and holds Lua functions for C++ callers as numbered slots in the
 * registry. A call pushes the function from its slot, then its arguments, and goes through
 * runProtected, which slips the error handler in beneath them. The result or the error message is
 * read off the top of the stack, and only then does a StackGuard in the calling method drop what
 * is left.
 */
#include "Engine/Lua/LuaEngine.h"

#include "Engine/Core/Log.h"

#include <lua.hpp>

#include <algorithm>
#include <limits>

namespace engine
{

namespace
{

/// Puts the stack back to the height that it had.
class StackGuard
{
public:
    explicit StackGuard(lua_State* state) : _state(state), _top(lua_gettop(state)) {}
    // Runs after the return value has been formed, so a return statement may still read its result
    // from the stack.
    ~StackGuard() { lua_settop(_state, _top); }
    StackGuard(const StackGuard&) = delete;
    StackGuard& operator=(const StackGuard&) = delete;

private:
    lua_State* _state;
    int _top;
};

struct ArgumentPusher
{
    lua_State* state;

    void operator()(int value) const { lua_pushinteger(state, value); }
    void operator()(bool value) const { lua_pushboolean(state, value); }
    void operator()(const std::string& value) const { lua_pushlstring(state, value.data(), value.size()); }
};

std::string errorOnTop(lua_State* state)
{
    const char* message = lua_tostring(state, -1);
    return std::string("Lua error: ") + (message ? message : "(no message)");
}

int appendTraceback(lua_State* state)
{
    // Level 1 would be this handler itself; 2 starts the trace at what was running when the error
    // was raised.
    constexpr int callerLevel = 2;
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_pushvalue(state, 1);
    lua_pushinteger(state, callerLevel);
    lua_call(state, 2, 1);
    return 1;
}

int keepErrorHandler(lua_State* state)
{
    const StackGuard guard(state);
    lua_getglobal(state, "debug");
    lua_getfield(state, -1, "traceback");
    lua_pushcclosure(state, appendTraceback, 1);
    return luaL_ref(state, LUA_REGISTRYINDEX);
}

std::optional<int> numberOnTop(lua_State* state)
{
    if (!lua::isNumber(state, -1))
        return std::nullopt;
    const double number = lua_tonumber(state, -1);
    if (std::isnan(number))
        return std::nullopt;
    using Limits = std::numeric_limits<int>;
    // A cast from out of range would be undefined, so the clamp comes first: 3.9 gives 3, and 1e12
    // gives 2147483647. NaN would pass through the clamp, hence the check before it.
    return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

int resultOnTop(lua_State* state)
{
    return lua_isboolean(state, -1) ? lua_toboolean(state, -1) : numberOnTop(state).value_or(0);
}

}

// The one state outlives every holder, since it is never closed.
LuaFunction::LuaFunction(int reference)
    : _reference(new int(reference), [](const int* kept) {
          // Runs when the last copy goes. Lua hands a freed slot out again, so the number could
          // name another function from then on.
          luaL_unref(LuaEngine::instance().state(), LUA_REGISTRYINDEX, *kept);
          delete kept;
      })
{
}

LuaEngine& LuaEngine::instance()
{
    // Never destroyed: the game's singletons still collect garbage while the process ends.
    static auto* engine = new LuaEngine;
    return *engine;
}

LuaEngine::LuaEngine() : _state(luaL_newstate())
{
    luaL_openlibs(_state);
    // Needs the libraries opened first, since the handler wraps debug.traceback.
    _errorHandler = keepErrorHandler(_state);
}

void LuaEngine::addSearchPath(const std::string& folder)
{
    if (std::ranges::find(_searchPaths, folder) != _searchPaths.end())
        return;
    _searchPaths.push_back(folder);

    const StackGuard guard(_state);
    lua_getglobal(_state, "package");
    if (!lua_istable(_state, -1))
        return;
    lua_getfield(_state, -1, "path");
    const std::string known = lua::isString(_state, -1) ? lua_tostring(_state, -1) : "";
    // The stack now holds package, the old path and, once pushed, the new one, which puts the
    // table at -3. Added at the end, the folder is searched after those already known.
    lua_pushstring(_state, (known + ";" + folder + "/?.lua").c_str());
    lua_setfield(_state, -3, "path");
}

bool LuaEngine::executeString(std::string_view source, const std::string& name)
{
    const StackGuard guard(_state);
    // The @ makes Lua treat the name as a file's, so that messages begin with the name and the
    // line. Text that does not compile is logged without a traceback, as nothing has run yet.
    if (luaL_loadbuffer(_state, source.data(), source.size(), ("@" + name).c_str()) != 0)
    {
        logError(errorOnTop(_state));
        return false;
    }
    return callProtected(0);
}

int LuaEngine::call(const LuaFunction& function, std::initializer_list<LuaArgument> arguments)
{
    if (!function)
        return 0;
    const StackGuard guard(_state);
    lua_rawgeti(_state, LUA_REGISTRYINDEX, function.reference());
    for (const LuaArgument& argument : arguments)
        std::visit(ArgumentPusher{_state}, argument);
    return callProtected(static_cast<int>(arguments.size())) ? resultOnTop(_state) : 0;
}

std::optional<int> LuaEngine::callForNumber(const LuaFunction& function)
{
    if (!function)
        return std::nullopt;
    const StackGuard guard(_state);
    lua_rawgeti(_state, LUA_REGISTRYINDEX, function.reference());
    return callProtected(0) ? numberOnTop(_state) : std::nullopt;
}

std::optional<std::string> LuaEngine::callForError(const LuaFunction& function)
{
    if (!function)
        return std::nullopt;
    const StackGuard guard(_state);
    lua_rawgeti(_state, LUA_REGISTRYINDEX, function.reference());
    return runProtected(0);
}

void LuaEngine::collectGarbage()
{
    // A finaliser may raise an error, which outside a protected call would end the process.
    const StackGuard guard(_state);
    // A full collection makes lua_gc return 0, which serves here as the count of results.
    lua_pushcfunction(_state, [](lua_State* state) { return lua_gc(state, LUA_GCCOLLECT, 0); });
    callProtected(0);
}

bool LuaEngine::callProtected(int argumentCount)
{
    const std::optional<std::string> error = runProtected(argumentCount);
    if (error)
        logError(*error);
    return !error;
}

std::optional<std::string> LuaEngine::runProtected(int argumentCount)
{
    // This is the function's own index: with the function at 5 and two arguments above it, the top
    // is 7, and 7 - 2 is 5. The handler goes in there and moves the function up to 6. It stays on
    // the stack beneath the result, so callers need a StackGuard.
    const int handlerIndex = lua_gettop(_state) - argumentCount;
    lua_rawgeti(_state, LUA_REGISTRYINDEX, _errorHandler);
    lua_insert(_state, handlerIndex);
    if (lua_pcall(_state, argumentCount, 1, handlerIndex) == 0)
        return std::nullopt;
    return errorOnTop(_state);
}

namespace lua
{

bool isFunction(lua_State* state, int index)
{
    return lua_type(state, index) == LUA_TFUNCTION;
}

// lua_isstring would accept a number too, and lua_isnumber a string such as "12", so the type
// itself is compared.
bool isString(lua_State* state, int index)
{
    return lua_type(state, index) == LUA_TSTRING;
}

bool isNumber(lua_State* state, int index)
{
    return lua_type(state, index) == LUA_TNUMBER;
}

bool isBoolean(lua_State* state, int index)
{
    return lua_type(state, index) == LUA_TBOOLEAN;
}

bool isAbsent(lua_State* state, int index)
{
    return lua_type(state, index) == LUA_TNONE;
}

LuaFunction keepFunction(lua_State* state, int index)
{
    if (!isFunction(state, index))
        return {};
    // luaL_ref pops what it stores, so a copy is pushed and the caller's stack stays as it was.
    lua_pushvalue(state, index);
    return LuaFunction(luaL_ref(state, LUA_REGISTRYINDEX));
}

void raiseError(lua_State* state, const std::string& message)
{
    lua_pushlstring(state, message.data(), message.size());
    lua_error(state);
    // Not reached, as lua_error does not return; it keeps the promise of noreturn for the
    // compiler.
    std::abort();
}

int translateExceptions(lua_State* state, const std::function<int()>& body)
{
    try
    {
        return body();
    }
    catch (const std::exception& error)
    {
        raiseError(state, error.what());
    }
}

}

}
