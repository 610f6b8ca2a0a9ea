/*
 * Has mkdtemp turn a name pattern into a new folder, and removes it without throwing, as a
 * destructor must not.
 */
#include "Tools/Playtest/Driver/ScratchFolder.h"

#include "Tools/Playtest/Driver/Failure.h"

namespace playtest
{

ScratchFolder::ScratchFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "tarvo-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw Failure("cannot make a temporary folder");
    _path = pattern;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}
