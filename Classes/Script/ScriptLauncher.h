#pragma once

#include "Library/QVLib/String.h"

#include <optional>

struct lua_State;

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
    void LoadScriptFile(const QVLib::cBasicString& path);

    /// The first script that it could not read, the base script included; empty when it read them all.
    const QVLib::cBasicString& GetUnreadableFile() const { return _UnreadableFile; }

private:
    QVLib::cBasicString _UnreadableFile;
};
