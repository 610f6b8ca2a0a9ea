#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Pack
{

using Path = std::filesystem::path;

/// Refuses a piece of content, in the form that editors can jump to: "file:line: reason".
class cContentError : public std::runtime_error
{
public:
    cContentError(const Path& file, const std::string& reason) : runtime_error(file.string() + ": " + reason) {}

    cContentError(const Path& file, int line, const std::string& reason)
        : cContentError(file.string() + ":" + std::to_string(line), reason)
    {
    }
};

}
