/*
 * Checks and converts the arguments of a bound method, pushes its results and raises its errors.
 * Each Read tests the Lua type first and hands a mismatch to FailArgument, which does not return,
 * so the conversion after it can rely on the type. The numeric kinds share ReadNumber, which also
 * checks the range.
 */
#include "Classes/Script/ScriptCall.h"

#include "Library/QVLib/Format.h"

#include <lua.hpp>

#include <cmath>
#include <limits>

void cScriptCall::ExpectAtMost(int count)
{
    // Lua passes arguments without gaps, so testing one slot is enough: after two reads, index 3
    // must be absent.
    if (!engine::lua::isAbsent(_State, count + 1))
        FailArgument(count + 1, "no value");
}

int cScriptCall::Return(bool value)
{
    lua_pushboolean(_State, value);
    return 1;
}

int cScriptCall::Return(const QVLib::cBasicString& value)
{
    // Passing the length keeps zero bytes inside the string.
    lua_pushlstring(_State, value.data(), value.size());
    return 1;
}

int cScriptCall::ReturnNumber(double value)
{
    lua_pushnumber(_State, value);
    return 1;
}

void cScriptCall::Fail(const QVLib::cBasicString& reason)
{
    engine::lua::raiseError(_State, std::string(_Method) + " - " + reason);
}

void cScriptCall::FailInvalidParameter()
{
    Fail("Invalid parameter.");
}

void cScriptCall::FailArgument(int index, const char* expectedType)
{
    // FailInvalidParameter does not return, so the detailed message is built just for calls that
    // asked for it, as in "LoadHeader - Invalid parameter. (Index 1 expected string)".
    if (!_ReportsFailingIndex)
        FailInvalidParameter();
    Fail(QVLib::MakeFormatString("Invalid parameter. (Index %d expected %s)", index, expectedType));
}

void cScriptCall::Read(int index, int& value)
{
    value = static_cast<int>(ReadNumber(index, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void cScriptCall::Read(int index, unsigned& value)
{
    value = static_cast<unsigned>(ReadNumber(index, 0, std::numeric_limits<unsigned>::max()));
}

void cScriptCall::Read(int index, float& value)
{
    value =
        static_cast<float>(ReadNumber(index, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()));
}

void cScriptCall::Read(int index, bool& value)
{
    if (!engine::lua::isBoolean(_State, index))
        FailArgument(index, "boolean");
    value = lua_toboolean(_State, index) != 0;
}

void cScriptCall::Read(int index, QVLib::cBasicString& value)
{
    if (!engine::lua::isString(_State, index))
        FailArgument(index, "string");
    value = lua_tostring(_State, index);
}

void cScriptCall::Read(int index, sScriptFunction& value)
{
    if (!engine::lua::isFunction(_State, index))
        FailArgument(index, "function");
    value.Reference = engine::lua::keepFunction(_State, index);
}

double cScriptCall::ReadNumber(int index, double lowest, double highest)
{
    if (!engine::lua::isNumber(_State, index))
        FailArgument(index, "number");
    const double number = lua_tonumber(_State, index);
    // The truncated value is compared because the integer casts drop the fraction: for unsigned,
    // -0.5 passes and becomes 0, while -1 fails. NaN needs its own test, since it compares false
    // with both limits. Without these checks the casts could be undefined.
    if (std::isnan(number) || std::trunc(number) < lowest || std::trunc(number) > highest)
        FailArgument(index, "number");
    return number;
}
