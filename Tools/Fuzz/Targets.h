#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace fuzz
{

/// Hands any bytes to one of the game's readers and uses what comes of them. Returns whether the reader accepted them;
/// a finding is a crash, a sanitizer's report or an exception.
using Target = bool (*)(std::string_view bytes);

/// By name.
const std::map<std::string, Target>& targets();

/// The folder of a target's sound inputs, from which the fuzzer starts.
std::filesystem::path seedFolder(const std::string& name);

}
