/*
 * Binds a C++ class to Lua through a global method table and a metatable for its objects. Register
 * builds both once per call; from then on new_T creates objects, thunk routes method calls to
 * member functions, and gc_T deletes the objects. An object travels as a userdata that holds just
 * a pointer to it, and Receiver checks the userdata's type before following that pointer.
 */
#pragma once

#include "Classes/Script/ScriptCall.h"

#include <lua.hpp>

/// A row of a bound class's method table.
template <class T>
struct sScriptMethod
{
    const char* Name = nullptr;
    int (T::*Function)(cScriptCall&) = nullptr;
};

/// Shows the class T to Lua, where `cName()` and `cName:new()` both construct one.
/// T has a constructor that takes the Lua state, a static `className`, and a static array `methods` of
/// sScriptMethod<T> that ends with an empty row.
template <class T>
class Lunar
{
public:
    static void Register(lua_State* state)
    {
        lua_newtable(state);
        const int methods = lua_gettop(state);
        lua_pushvalue(state, methods);
        lua_setglobal(state, T::className);

        DescribeObjects(state, methods);
        AddConstructors(state, methods);
        // The rows go in after "new", so a row of that name would replace the constructor. Each
        // closure carries the address of its row, which means that the array must live as long as
        // the Lua state.
        for (const sScriptMethod<T>* row = T::methods; row->Name; ++row)
        {
            lua_pushlightuserdata(state, const_cast<sScriptMethod<T>*>(row));
            lua_pushcclosure(state, thunk, 1);
            set(state, methods, row->Name);
        }
        lua_pop(state, 1);
    }

private:
    static void DescribeObjects(lua_State* state, int methods)
    {
        // For a class that is registered again this pushes the existing metatable, and the fields
        // below are overwritten, so older objects find the new method table as well.
        luaL_newmetatable(state, T::className);
        const int metatable = lua_gettop(state);
        // "__index" lets objects find their methods. "__metatable" makes getmetatable in a script
        // return the method table in place of the real metatable, which holds "__gc".
        for (const char* key : {"__metatable", "__index"})
        {
            lua_pushvalue(state, methods);
            set(state, metatable, key);
        }
        lua_pushcfunction(state, tostring_T);
        set(state, metatable, "__tostring");
        lua_pushcfunction(state, gc_T);
        set(state, metatable, "__gc");
        lua_pop(state, 1);
    }

    static void AddConstructors(lua_State* state, int methods)
    {
        lua_pushcfunction(state, new_T);
        set(state, methods, "new");
        // The method table gets a metatable of its own, because Lua looks up "__call" there when a
        // script writes `cName()`.
        lua_newtable(state);
        const int metatable = lua_gettop(state);
        lua_pushcfunction(state, new_T);
        set(state, metatable, "__call");
        lua_setmetatable(state, methods);
    }

    static int new_T(lua_State* state)
    {
        // Both `cName()` and `cName:new()` pass the class table first. Removing it leaves the
        // constructor's own arguments to start at index 1; `cName.new()` without arguments has
        // nothing to remove.
        if (lua_gettop(state) > 0)
            lua_remove(state, 1);
        return engine::lua::translateExceptions(state, [state] {
            auto object = std::make_unique<T>(state);
            luaL_getmetatable(state, T::className);
            if (lua_isnil(state, -1))
                return luaL_error(state, "%s missing metatable", T::className);
            // From here on the object belongs to its userdata and is deleted by gc_T.
            PushUserData(state, lua_gettop(state), object.release());
            return 1;
        });
    }

    /// Each object has one userdata, remembered in a weak table of the metatable.
    static void PushUserData(lua_State* state, int metatable, T* object)
    {
        const int known = PushKnownObjects(state, metatable);
        lua_pushlightuserdata(state, object);
        lua_rawget(state, known);
        // The userdata that was found is on top of the stack, just where the new one would be, so
        // the caller can return it either way.
        if (!lua_isnil(state, -1))
            return;

        *static_cast<T**>(lua_newuserdata(state, sizeof(T*))) = object;
        lua_pushvalue(state, metatable);
        lua_setmetatable(state, -2);
        lua_pushlightuserdata(state, object);
        lua_pushvalue(state, -2);
        lua_rawset(state, known);
    }

    // Leaves the table on the stack and returns its index, creating it on first use.
    static int PushKnownObjects(lua_State* state, int metatable)
    {
        lua_getfield(state, metatable, "userdata");
        const int known = lua_gettop(state);
        if (!lua_isnil(state, known))
            return known;

        lua_pop(state, 1);
        lua_newtable(state);
        // Weak values keep the table from holding its userdata alive. Lua clears such an entry
        // before it runs the finalizer, so a later object at the same address does not find the
        // old userdata.
        lua_pushliteral(state, "v");
        set(state, known, "__mode");
        // The table serves as its own metatable, which spares a second one for "__mode".
        lua_pushvalue(state, known);
        lua_setmetatable(state, known);
        lua_pushvalue(state, known);
        set(state, metatable, "userdata");
        return known;
    }

    static int thunk(lua_State* state)
    {
        T* object = Receiver(state);
        // With the receiver gone, the script's first argument is at index 1, where cScriptCall
        // starts to read.
        lua_remove(state, 1);
        const auto* row = static_cast<const sScriptMethod<T>*>(lua_touserdata(state, lua_upvalueindex(1)));
        return engine::lua::translateExceptions(state, [&] {
            cScriptCall call(state, row->Name);
            // A class that stands for something that may be gone says so, and its methods then do nothing.
            if constexpr (requires { object->IsAttached(); })
                if (!object->IsAttached())
                    return 0;
            return (object->*row->Function)(call);
        });
    }

    static int gc_T(lua_State* state)
    {
        // A metatable may hold a "do not trash" table with userdata as keys; an object whose
        // userdata has an entry there is not deleted. Without such a table nothing is pushed and
        // the object goes.
        if (luaL_getmetafield(state, 1, "do not trash"))
        {
            lua_pushvalue(state, 1);
            lua_gettable(state, -2);
            if (!lua_isnil(state, -1))
                return 0;
        }
        delete Receiver(state);
        return 0;
    }

    static int tostring_T(lua_State* state)
    {
        lua_pushfstring(state, "%s (%p)", T::className, static_cast<void*>(Receiver(state)));
        return 1;
    }

    /// Moves the value on top of the stack into the table.
    static void set(lua_State* state, int table, const char* key) { lua_setfield(state, table, key); }

    static T* Receiver(lua_State* state) { return *static_cast<T**>(luaL_checkudata(state, 1, T::className)); }
};
