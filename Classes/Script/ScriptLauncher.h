#pragma once

#include "Library/QVLib/String.h"

struct lua_State;

/// Deciphers a script file and runs it. Errors are logged with their file and line; a missing file runs nothing.
void LoadLuaScript(const QVLib::cBasicString& path);

/// The base of everything that runs a script: it binds "cBase" and runs the base script in the one shared Lua state.
class cScriptLauncher
{
public:
    cScriptLauncher();
    virtual ~cScriptLauncher();

    lua_State* GetLuaState() const;
    void SetGlobalUserData(const QVLib::cBasicString& name, void* pointer);
    void LoadScriptFile(const QVLib::cBasicString& path);
};
