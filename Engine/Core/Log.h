#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

struct LogLine
{
    LogLevel level;
    std::string text;
};

/// Runs the work and gives what it logged on this thread instead of logging it, so that a worker thread keeps out of
/// the sink, and its lines can be written later by the thread that logs, in an order that does not hang on timing.
std::vector<LogLine> holdLog(const std::function<void()>& work);
void log(const LogLine& line);

}
