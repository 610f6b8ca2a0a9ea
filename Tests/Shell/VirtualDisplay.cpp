/*
 * Keeps an Xvfb server running as a child for the life of a cVirtualDisplay, and reads pixels from
 * the screen file that the server maps into the temporary folder. The constructor waits for the
 * display number and puts it into this process's environment, so windows opened and children
 * started afterwards use that server.
 */
#include "Tests/Shell/VirtualDisplay.h"

#include <arpa/inet.h>
#include <csignal>
#include <thread>

namespace
{

// Where an XWD file's header keeps its numbers.
constexpr int HEADER_SIZE_OFFSET = 0;
constexpr int BYTES_PER_LINE_OFFSET = 48;
constexpr int COLOR_COUNT_OFFSET = 76;
constexpr int COLOR_ENTRY_SIZE = 12;

template <class Value>
Value ReadAt(std::ifstream& file, std::streamoff offset)
{
    Value value{};
    file.seekg(offset).read(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

// With -displayfd 1 the server picks a free display itself and writes its number to standard
// output, which goes to the file "number".
playtest::ChildProcess StartServer(shell::PixelSize size, const cTemporaryFolder& folder)
{
    const std::string screen = std::to_string(size.width) + "x" + std::to_string(size.height) + "x24";
    return StartProgram(
        {"sh", "-c",
         R"(exec Xvfb -displayfd 1 -noreset -nocursor -nolisten tcp -screen 0 "$0" -fbdir "$1" >"$1/number")", screen,
         folder.GetPath()});
}

}

// _Folder is declared before _Server, so it exists when the server starts and is removed only
// after the destructor has waited for the server's end.
cVirtualDisplay::cVirtualDisplay(shell::PixelSize size) : _Server(StartServer(size, _Folder))
{
    // The newline proves that the number is complete; without it, a "1" could be the start of
    // "12".
    if (!Eventually([this] { return _Folder.Read("number").ends_with('\n'); }))
        throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + std::to_string(std::stoi(_Folder.Read("number")))).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("SDL_AUDIODRIVER", "none", true);
}

cVirtualDisplay::~cVirtualDisplay()
{
    _Server.sendSignal(SIGTERM);
    _Server.wait();
}

engine::Color cVirtualDisplay::GetPixel(int x, int y) const
{
    std::ifstream file(_Folder.PathOf("Xvfb_screen0"), std::ios::binary);
    // The header's fields are big-endian 32-bit numbers.
    const auto field = [&](int offset) { return ntohl(ReadAt<std::uint32_t>(file, offset)); };
    const std::streamoff pixels = field(HEADER_SIZE_OFFSET) + field(COLOR_COUNT_OFFSET) * COLOR_ENTRY_SIZE;
    using Bgrx = std::array<std::uint8_t, 4>;
    // With lines of 2272 bytes, pixel 10,2 lies 2 * 2272 + 10 * 4 = 4584 bytes after the first
    // one.
    const auto pixel = ReadAt<Bgrx>(file, pixels + y * field(BYTES_PER_LINE_OFFSET) + x * sizeof(Bgrx));
    return {pixel[2], pixel[1], pixel[0]};
}

bool Eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
