/*
 * Forks, runs a function in the child and reports how the child ended. An _id of 0 marks both the
 * child's own copy and a child already waited for, so no signal goes to a process ID that the
 * system may have given away again.
 */
#include "Tools/Playtest/Driver/ChildProcess.h"

#include "Tools/Playtest/Driver/Failure.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

// Linked only into coverage builds, whose counts are otherwise written at a normal exit.
extern "C" void __gcov_dump() __attribute__((weak));

namespace playtest
{

namespace
{

int runGuarded(const std::function<int()>& body)
{
    try
    {
        return body();
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}

ChildProcess::ChildProcess(const std::function<int()>& body)
{
    // Output that is still buffered would be written by both processes.
    std::fflush(nullptr);
    _id = fork();
    if (_id < 0)
        throw Failure("cannot start a process");
    if (_id == 0)
    {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The child exits here and never returns from the constructor, so the code after it runs
        // in the parent alone.
        std::exit(runGuarded(body));
    }
}

ChildProcess::~ChildProcess()
{
    if (_id == 0)
        return;
    sendSignal(SIGKILL);
    wait();
}

void ChildProcess::sendSignal(int signal) const
{
    if (_id != 0)
        kill(_id, signal);
}

int ChildProcess::wait()
{
    int status = 0;
    if (_id == 0 || waitpid(std::exchange(_id, 0), &status, 0) < 0)
        return EXIT_FAILURE;
    // An exit code of 3 gives 3, and a death by SIGKILL gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

void killThisProcess()
{
    if (__gcov_dump != nullptr)
        __gcov_dump();
    std::raise(SIGKILL);
    std::abort();
}

}
