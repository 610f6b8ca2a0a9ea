/*
 * Finds, creates and locks the folder that holds the save. The constructor opens the folder itself
 * and locks that descriptor, so the descriptor's lifetime is the lock's lifetime.
 */
#include "Shell/Host/DataFolder.h"

#include "Shell/Host/Environment.h"

#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace shell
{

std::filesystem::path DataFolder::defaultPath()
{
    const std::filesystem::path dataHome = environmentValue({"XDG_DATA_HOME"});
    // An unset, empty or relative XDG_DATA_HOME is passed over in favour of HOME.
    if (dataHome.is_absolute())
        return dataHome / "tarvo";
    const std::filesystem::path home = environmentValue({"HOME"});
    if (home.empty())
        throw std::runtime_error("there is no home folder to save in; name one with --data");
    return home / ".local/share/tarvo";
}

DataFolder::DataFolder(const std::filesystem::path& path) : _path(std::filesystem::absolute(path))
{
    std::error_code error;
    // A failure is only noted here. Opening decides whether the folder is usable, and the noted
    // error then explains the cause better.
    std::filesystem::create_directories(_path, error);
    // O_CLOEXEC keeps programs started by the game from inheriting the descriptor and holding the
    // lock on.
    _descriptor = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0)
    {
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw std::runtime_error("cannot use the data folder " + _path.string() + ": " + reason);
    }
    // The kernel drops this lock however the process ends, so a crash leaves nothing to clear away.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    {
        // The destructor does not run for a constructor that throws.
        close(_descriptor);
        throw std::runtime_error("the game is already running on " + _path.string());
    }
}

DataFolder::~DataFolder()
{
    close(_descriptor);
}

}
