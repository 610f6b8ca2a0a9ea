/*
 * Binds a small native class to Lua and runs script snippets against it to pin down how script
 * objects are made, collected, checked and detached. The fixture starts the game before it
 * registers the class, so a snippet can name the class at once. A snippet's result and its error
 * both come back as text to compare, while faults in script files are gathered by the game.
 */
#include "Classes/Script/ScriptLauncher.h"

#include "Classes/Script/Lunar.h"
#include "Tests/Support/ScriptedGameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

/// A bound class that tells what it was given.
struct sProbe
{
    static constexpr char className[] = "cProbe";
    static const sScriptMethod<sProbe> methods[];
    static inline int AliveCount = 0;
    static inline bool Attached = true;

    explicit sProbe(lua_State* state) : Start(static_cast<int>(lua_tonumber(state, 1))) { ++AliveCount; }
    ~sProbe() { --AliveCount; }

    bool IsAttached() const { return Attached; }

    int Add(cScriptCall& call)
    {
        // The flag may be left out, and the amount is then added: a probe of 20 gives 18 for
        // Add(2, true) and 22 for Add(2).
        const auto [amount, negates] = call.Arguments<int, std::optional<bool>>();
        return call.Return(negates.value_or(false) ? Start - amount : Start + amount);
    }

    int Throw(cScriptCall&) { throw std::runtime_error("native trouble"); }

    int Start;
};

// The empty entry marks the end, as the array's type carries no length where the class declares
// it.
const sScriptMethod<sProbe> sProbe::methods[] = {{"Add", &sProbe::Add}, {"Throw", &sProbe::Throw}, {}};

class ScriptHost : public cScriptedGameTest
{
protected:
    ScriptHost()
    {
        StartGame();
        Lunar<sProbe>::Register(engine::LuaEngine::instance().state());
    }
};

}

TEST_F(ScriptHost, ObjectsAreMadeInTwoWaysAndGoWithTheLaunchersCollection)
{
    {
        const cScriptLauncher launcher;
        EXPECT_EQ(Lua("kept = cProbe(10); return kept:Add(1) .. ' ' .. cProbe:new(20):Add(2, true)"), "11 18");
        EXPECT_THAT(Lua("return kept"), testing::MatchesRegex(R"(cProbe \(0x[0-9a-f]+\))"));
        EXPECT_EQ(Lua("return getmetatable(kept) == cProbe"), "true");
    }
    // The launcher's end collected the unnamed probe of 20, while the global still holds the probe
    // of 10.
    EXPECT_EQ(sProbe::AliveCount, 1);
    Lua("kept = nil; collectgarbage()");
    EXPECT_EQ(sProbe::AliveCount, 0);
}

TEST_F(ScriptHost, NumbersAreTruncatedAndAnyOtherArgumentIsRefused)
{
    EXPECT_EQ(Lua("return cProbe(0):Add(-2.9)"), "-2");
    // The text '1' is refused although Lua itself would convert it. 0/0 is not a number, and 2^31
    // is one more than an int can hold.
    for (const std::string arguments : {"", "'1'", "nil", "1, 1", "1, true, 3", "0/0", "2^31"})
        EXPECT_EQ(Lua("cProbe(0):Add(" + arguments + ")"), "Add - Invalid parameter.") << arguments;
    EXPECT_THAT(Lua("cProbe.Add(cBase(), 1)"), HasSubstr("cProbe expected"));
    EXPECT_THAT(Lua("cProbe():Throw()"), HasSubstr("native trouble"));
}

TEST_F(ScriptHost, ADetachedObjectDoesNothing)
{
    sProbe::Attached = false;
    // A count of 0 means that not even nil was returned.
    EXPECT_EQ(Lua("return select('#', cProbe(0):Add('not even checked'))"), "0");
}

TEST_F(ScriptHost, OneScriptLoadsAnother)
{
    AddScript("Script/header.zem", "loads = (loads or 0) + 1");
    // The surplus argument is refused before the file runs, so loads is 1 at the end and not 2.
    EXPECT_EQ(Lua("cBase():LoadHeader('Script/header.zem', 2)"), "LoadHeader - Invalid parameter.");
    EXPECT_EQ(Lua("cBase():LoadHeader('Script/missing.zem'); cBase():LoadHeader('Script/header.zem'); return loads"),
              "1");
}

TEST_F(ScriptHost, AFaultyOrUndecipherableScriptIsReportedByName)
{
    AddScript("Script/faulty.zem", "reached = true\nerror('boom')");
    // Written without AddScript, as bare text, so it is reported and not run.
    _Overlay.Write("Script/plain.zem", "ranPlain = true");
    LoadLuaScript("Script/faulty.zem");
    LoadLuaScript("Script/plain.zem");

    EXPECT_THAT(Game().takeProblems(), ElementsAre(HasSubstr("faulty.zem:2: boom"), HasSubstr("plain.zem")));
    EXPECT_EQ(Lua("return reached and not ranPlain"), "true");
}
