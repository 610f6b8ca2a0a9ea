/*
 * Runs small Lua chunks through the engine's single Lua host and checks what crosses the border:
 * results, arguments, errors, kept functions and search paths. The fixture swaps the log sink for
 * one that gathers lines in a vector, so a test can assert which failures were reported. Because
 * the host and its Lua state outlive each test, globals set by one test remain for the next, and
 * each must leave the stack empty.
 */
#include "Engine/Lua/LuaEngine.h"

#include "Engine/Core/Log.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <lua.hpp>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

class Lua : public testing::Test
{
protected:
    void TearDown() override
    {
        EXPECT_EQ(lua_gettop(state), 0) << "the stack was not restored";
        setLogSink(previousSink);
    }

    LuaFunction compile(const std::string& parameters, const std::string& body)
    {
        EXPECT_TRUE(host.executeString("subject = function(" + parameters + ") " + body + " end", "test.lua"));
        lua_getglobal(state, "subject");
        const LuaFunction function = lua::keepFunction(state, -1);
        lua_pop(state, 1);
        return function;
    }

    LuaEngine& host = LuaEngine::instance();
    lua_State* state = host.state();
    std::vector<std::string> errors;
    // Declared after errors because the sink writes there; TearDown puts the previous sink back
    // before this object goes.
    LogSink previousSink = setLogSink([this](LogLevel, std::string_view line) { errors.emplace_back(line); });
};

}

TEST_F(Lua, ResultsBecomeIntegers)
{
    // Fractions are cut towards zero, huge numbers stop at INT32_MAX, strings are not parsed, and
    // of several results the first counts.
    const std::map<std::string, int> cases{{"2.9", 2}, {"-2.9", -2}, {"true", 1}, {"false", 0},        {"nil", 0},
                                           {"'7'", 0}, {"{}", 0},    {"0/0", 0},  {"1e99", INT32_MAX}, {"3, 4", 3}};
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(host.call(compile("", "return " + expression)), expected) << expression;
    EXPECT_EQ(host.call({}), 0);
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(Lua, ArgumentsArriveInOrderWithTheirTypes)
{
    const LuaFunction check = compile("a, b, c", "return a == 5 and b == 'five' and c == false");
    host.collectGarbage();
    EXPECT_EQ(host.call(check, {5, "five", false}), 1);
}

TEST_F(Lua, AnErrorInANestedCallIsLoggedAndTheOuterCallGoesOn)
{
    // The inner call starts while the outer one is still running. The failing hook yields 0 and
    // the other 1, hence 10 + 0 + 1 = 11.
    lua_register(state, "runHook", [](lua_State* state) {
        lua_pushinteger(state, LuaEngine::instance().call(lua::keepFunction(state, 1)));
        return 1;
    });
    EXPECT_EQ(host.call(compile(
                  "", "return 10 + runHook(function() error('broken') end) + runHook(function() return 1 end)")),
              11);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("test.lua:1: broken")));
}

TEST_F(Lua, AKeptFunctionLivesAsLongAsACopyOfItAndNoLonger)
{
    host.executeString("watched = setmetatable({}, {__mode = 'v'})");
    LuaFunction kept = compile("", "return 7");
    // The table holds its values weakly, so with the global cleared the LuaFunction handles alone
    // keep the function alive.
    host.executeString("watched[1] = subject; subject = nil");
    const LuaFunction isGone = compile("", "return watched[1] == nil");
    {
        const LuaFunction copy = kept;
        kept = {};
        host.collectGarbage();
        EXPECT_EQ(host.call(copy), 7);
        EXPECT_EQ(host.call(isGone), 0);
    }
    host.collectGarbage();
    EXPECT_EQ(host.call(isGone), 1);
}

TEST_F(Lua, BadChunksAndFinalisersAreLogged)
{
    EXPECT_FALSE(host.executeString("\nif then", "bad.lua"));
    EXPECT_FALSE(host.executeString("error({})"));
    // The proxy is unreachable once this statement ends, so the next collection runs its
    // finaliser.
    host.executeString("getmetatable(newproxy(true)).__gc = function() error('in a finaliser') end");
    host.collectGarbage();
    EXPECT_THAT(errors, ElementsAre(HasSubstr("bad.lua:2:"), HasSubstr("no message"), HasSubstr("in a finaliser")));
}

TEST_F(Lua, NativeFailuresUnwindAndKeepTheirMessage)
{
    // Static, so the captureless lambda can use it. A count of 1 afterwards proves that the copy
    // was destroyed when the error unwound.
    static const auto resource = std::make_shared<int>();
    lua_register(state, "refuse", [](lua_State* state) -> int {
        const std::shared_ptr<int> held = resource;
        lua::raiseError(state, "Refuse - Invalid parameter.");
    });
    lua_register(state, "explode", [](lua_State* state) {
        return lua::translateExceptions(state, []() -> int { throw std::runtime_error("exploded"); });
    });
    host.executeString("refuse()");
    host.executeString("explode()");
    EXPECT_EQ(resource.use_count(), 1);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Refuse - Invalid parameter."), HasSubstr("exploded")));
}

TEST_F(Lua, PredicatesDoNotConvert)
{
    // Slot 4 lies past the top and is absent, while the nil in slot 3 is a present value.
    lua_pushstring(state, "12");
    lua_pushinteger(state, 12);
    lua_pushnil(state);
    EXPECT_FALSE(lua::isNumber(state, 1));
    EXPECT_FALSE(lua::isString(state, 2));
    EXPECT_FALSE(lua::isAbsent(state, 3));
    EXPECT_TRUE(lua::isAbsent(state, 4));
    EXPECT_FALSE(lua::keepFunction(state, 1));
    lua_settop(state, 0);
}

TEST_F(Lua, ASearchPathIsDataAndIsAddedOnce)
{
    const cTemporaryFolder folder;
    // Holds both kinds of quote and a closing long bracket, so pasting it into a Lua literal would
    // end that literal early.
    const std::string name = "it's \"quoted\" ]]";
    folder.Write(name + "/answer.lua", "return 42");
    const LuaFunction pathLength = compile("", "return #package.path");

    host.addSearchPath(folder.PathOf(name));
    const int length = host.call(pathLength);
    host.addSearchPath(folder.PathOf(name));

    EXPECT_EQ(host.call(pathLength), length);
    EXPECT_EQ(host.call(compile("", "return require('answer')")), 42);
}
