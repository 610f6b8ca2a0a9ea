#pragma once

#include "Shell/LocalServer/Pages.h"

#include <latch>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace httplib
{
class Server;
}

namespace shell
{

/// Stands in for the game's web server, in this process and on a loopback port of its own.
class LocalServer
{
public:
    /// Whether it keeps what is posted to it, for a test to read. The game's own server forgets, since it would
    /// otherwise hold every request of the run.
    enum class Requests
    {
        Forgotten,
        Kept
    };

    /// Serves the standard pages, but for those given. Throws std::runtime_error when it cannot listen.
    explicit LocalServer(Pages replacements = {}, Requests requests = Requests::Forgotten);
    ~LocalServer();

    /// The scheme and host.
    const std::string& address() const { return _address; }

    void setPage(const std::string& name, Page page);
    /// What has been posted to a page so far, oldest first. Throws std::logic_error when the server forgets them.
    std::vector<Form> requestsTo(const std::string& name) const;
    /// Refuses every connection from now on.
    void stop();

private:
    Reply answer(const std::string& name, const Form& form);

    mutable std::mutex _mutex;
    Pages _pages;
    const bool _keepsRequests;
    std::map<std::string, std::vector<Form>> _requests;

    std::unique_ptr<httplib::Server> _server;
    std::string _address;
    std::latch _stopped{1};
    std::thread _listener;
};

}
