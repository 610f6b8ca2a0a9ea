/*
 * Reads the command line into settings, then puts the game together: a local server if no address
 * is given, the host that loads the game, a window, and an event loop over the last two.
 */
#include "Shell/Host/Arguments.h"
#include "Shell/Host/Environment.h"
#include "Shell/Host/EventLoop.h"
#include "Shell/Host/Host.h"
#include "Shell/Host/Window.h"
#include "Shell/LocalServer/LocalServer.h"

#include <iostream>

namespace
{

using namespace shell;

constexpr const char* help = R"(Usage: tarvo [OPTION]...
Plays Tarvo, a turn-based tactics RPG.

  --size WxH       the window's size (default 1136x768); 720 or more lines select the HD pictures
  --data DIR       the folder of the save (default $XDG_DATA_HOME/tarvo, or ~/.local/share/tarvo)
  --server URL     the scheme and host of the game's web server (default: a built-in one)
  --help-desk URL  the page that the help-desk button opens
  --help           show this text
)";

std::string takeWebAddress(Arguments& arguments, const std::string& option)
{
    // A missing option and an empty one both end as an empty address, which passes the check and
    // means that none was given.
    std::string address = arguments.takeOption(option).value_or("");
    if (!address.empty() && !address.starts_with("http://") && !address.starts_with("https://"))
        throw UsageError(option + " needs an address that begins with http:// or https://");
    return address;
}

HostSettings takeSettings(Arguments& arguments)
{
    HostSettings settings;
    const std::optional<std::string> dataFolder = arguments.takeOption("--data");
    settings.dataFolder = dataFolder ? std::filesystem::path(*dataFolder) : DataFolder::defaultPath();
    settings.server = takeWebAddress(arguments, "--server");
    if (settings.server.ends_with('/'))
        settings.server.pop_back();
    settings.helpDesk = takeWebAddress(arguments, "--help-desk");
    settings.locale = environmentValue({"LC_ALL", "LC_MESSAGES", "LANG"});
    return settings;
}

void play(Arguments& arguments)
{
    const PixelSize size = takeSize(arguments);
    HostSettings settings = takeSettings(arguments);
    arguments.finish();

    // Locals are destroyed in reverse, so the window goes first, then the host, and the server
    // last, which keeps it answering while the host closes down.
    std::optional<LocalServer> localServer;
    if (settings.server.empty())
        settings.server = localServer.emplace().address();
    Host host(settings);
    Window window(size, Window::Kind::OnScreen);
    // The window may have opened smaller than asked, so its own size counts. Its GL context is
    // current by now.
    host.launchGame(window.size());
    EventLoop(host, window).run();
}

}

int main(int count, char** words)
{
    return runProgram(
        "tarvo", {words + 1, words + count}, [] { std::cout << help; }, play);
}
