#pragma once

#include <functional>

#include <sys/types.h>

namespace playtest
{

/// Runs a function in a copy of this process, which is how one program plays several games: each needs a process of its
/// own. The parent must not have made a Driver itself. An exception is printed and counts as a failure.
class ChildProcess
{
public:
    /// The function's result is the child's exit code.
    explicit ChildProcess(const std::function<int()>& body);
    /// Kills a child that nobody has waited for.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t id() const { return _id; }
    void sendSignal(int signal) const;
    /// The exit code, or minus the number of the signal that ended the child.
    int wait();

private:
    pid_t _id;
};

/// Ends this process with SIGKILL, as a crash would. A coverage build first writes its counts, which a kill would lose.
[[noreturn]] void killThisProcess();

}
