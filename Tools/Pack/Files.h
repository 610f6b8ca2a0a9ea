#pragma once

#include "Tools/Pack/ContentError.h"

#include <string>
#include <string_view>
#include <vector>

// Everything here throws a cContentError when it fails.
namespace Pack
{

std::string ReadFile(const Path& path);

/// Makes the folders above the file as well.
void WriteFile(const Path& path, std::string_view bytes);

/// The files below a folder, which may be missing, in name order: all of them, or those with an extension.
std::vector<Path> FindFiles(const Path& folder, std::string_view extension = {});

/// The bytes in the form that the game deciphers.
std::string Encipher(std::string_view bytes);

/// Runs a program, without a shell, and returns what it printed. Its failure is blamed on the source.
std::string RunProgram(const Path& source, const std::vector<std::string>& command);

}
