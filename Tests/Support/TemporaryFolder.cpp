/*
 * Makes a uniquely named folder under the system's temporary directory, and reads and writes files
 * in it as raw bytes, by names relative to it.
 */
#include "Tests/Support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

cTemporaryFolder::cTemporaryFolder()
{
    std::string path = std::filesystem::temp_directory_path() / "tarvo-test-XXXXXX";
    // Replaces the six X's in place, so path holds the real name afterwards.
    if (!mkdtemp(path.data()))
    {
        throw std::system_error(errno, std::generic_category(), path);
    }
    _Path = path;
}

cTemporaryFolder::~cTemporaryFolder()
{
    // With an error code, a failed removal is not thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_Path, ignored);
}

std::string cTemporaryFolder::PathOf(std::string_view name) const
{
    return _Path / name;
}

std::string cTemporaryFolder::Write(std::string_view name, std::string_view bytes) const
{
    const std::filesystem::path path = _Path / name;
    std::filesystem::create_directories(path.parent_path());
    // The unnamed stream closes at the end of this statement, so the bytes are written before the
    // path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string cTemporaryFolder::Read(std::string_view name) const
{
    std::ifstream file(_Path / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

bool cTemporaryFolder::Has(std::string_view name) const
{
    return std::filesystem::exists(_Path / name);
}
