#pragma once

#include "Library/QVLib/String.h"

#include <optional>

struct lua_State;

/// Run by every script launcher before its own scripts.
constexpr char BASE_SCRIPT_FILE[] = "Script/base.zem";

/// The deciphered text of a script file; none when the file is missing or cannot be deciphered.
std::optional<QVLib::cBasicString> ReadLuaScript(const QVLib::cBasicString& path);
/// Deciphers a script file and runs it. Errors are logged with their file and line. False when the file cannot be read,
/// and so runs nothing.
bool LoadLuaScript(const QVLib::cBasicString& path);

/// The base of everything that runs a script: it binds "cBase" and runs the base script in the one shared Lua state.
class cScriptLauncher
{
public:
    cScriptLauncher();
    virtual ~cScriptLauncher();

    lua_State* GetLuaState() const;
    void SetGlobalUserData(const QVLib::cBasicString& name, void* pointer);
    /// Runs the script; one that cannot be read is logged.
    void LoadScriptFile(const QVLib::cBasicString& path);
    /// Whether it has read every script that it was given, the base script included.
    bool HasReadAll() const { return _HasReadAll; }

private:
    bool _HasReadAll = true;
};
