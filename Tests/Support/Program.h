#pragma once

#include "Tools/Playtest/Driver/ChildProcess.h"

#include <string>
#include <vector>

/// How a program ended, and what it printed on both of its outputs.
struct sProgramResult
{
    int ExitCode;
    std::string Output;
};

/// The path of one of the build's own programs.
std::string BuiltProgram(const std::string& name);
/// Starts a program, found through PATH, which writes to the given descriptor if there is one.
playtest::ChildProcess StartProgram(std::vector<std::string> words, int output = -1);
sProgramResult RunProgram(std::vector<std::string> words);
