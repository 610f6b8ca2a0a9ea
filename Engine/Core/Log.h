#pragma once

#include <functional>
#include <string_view>

namespace engine
{

enum class LogLevel
{
    Info,
    Error
};

void log(std::string_view line);
/// For what must not happen with sound content: a missing file, a broken layout, a script error.
void logError(std::string_view line);

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends the log elsewhere than to standard error, and returns the sink that it replaces.
LogSink setLogSink(LogSink sink);

}
