#pragma once

#include "Engine/Lua/LuaEngine.h"
#include "Library/QVLib/String.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>

/// A Lua function that was handed to a bound method.
struct sScriptFunction
{
    engine::LuaFunction Reference;

    /// Calls it without arguments, ignoring its result.
    void operator()() const { engine::LuaEngine::instance().call(Reference); }
};

/// One call of a bound method from Lua: its arguments, its result and its errors.
///
///     const auto [levelID, resume] = call.Arguments<unsigned, bool>();
///     return call.Return(true);
class cScriptCall
{
public:
    cScriptCall(lua_State* state, const char* method) : _State(state), _Method(method) {}

    lua_State* GetState() const { return _State; }
    const char* GetMethodName() const { return _Method; }

    /// Reads all arguments, raising the invalid-parameter error for one that is missing, surplus or of the wrong kind.
    /// The kinds are int, unsigned, float, bool, QVLib::cBasicString, sScriptFunction, an enumeration, and
    /// std::optional of those for trailing arguments that may be left out. Numbers are truncated and must fit.
    template <class... Kinds>
    std::tuple<Kinds...> Arguments()
    {
        std::tuple<Kinds...> values;
        std::apply([this](auto&... value) { this->ReadNext(value...); }, values);
        ExpectNoMore();
        return values;
    }

    /// Reads the only argument.
    template <class Kind>
    Kind Argument()
    {
        return std::get<0>(Arguments<Kind>());
    }

    /// For long lists: reads on from the last argument that was read.
    template <class... Kinds>
    void ReadNext(Kinds&... values)
    {
        (Read(++_ReadCount, values), ...);
    }

    void ExpectNoMore() { ExpectAtMost(_ReadCount); }
    void ExpectAtMost(int count);
    /// Has the invalid-parameter error say which argument failed, and what it should have been.
    void ReportFailingIndex() { _ReportsFailingIndex = true; }

    /// Each pushes a result and gives the number of results, for the method to return.
    int Return(bool value);
    int Return(const QVLib::cBasicString& value);
    template <class Number>
    requires std::is_arithmetic_v<Number>
    int Return(Number value) { return ReturnNumber(static_cast<double>(value)); }

    /// Raises "<method> - <reason>" in the calling script.
    [[noreturn]] void Fail(const QVLib::cBasicString& reason);
    [[noreturn]] void FailInvalidParameter();

private:
    void Read(int index, int& value);
    void Read(int index, unsigned& value);
    void Read(int index, float& value);
    void Read(int index, bool& value);
    void Read(int index, QVLib::cBasicString& value);
    void Read(int index, sScriptFunction& value);

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Read(int index, Enum& value)
    {
        int number = 0;
        Read(index, number);
        value = static_cast<Enum>(number);
    }

    template <class Kind>
    void Read(int index, std::optional<Kind>& value)
    {
        if (!engine::lua::isAbsent(_State, index))
            Read(index, value.emplace());
    }

    [[noreturn]] void FailArgument(int index, const char* expectedType);
    double ReadNumber(int index, double lowest, double highest);
    int ReturnNumber(double value);

    lua_State* _State;
    const char* _Method;
    int _ReadCount = 0;
    bool _ReportsFailingIndex = false;
};
