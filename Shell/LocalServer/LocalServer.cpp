/*
 * Answers the game's posts over HTTP from a table of page functions. One thread listens and hands
 * connections to a pool of workers, which look up the page by the name in the path and send its
 * reply back as JSON. A mutex guards the table and the kept requests, and a latch lets silent
 * requests go when the server stops.
 */
#include "Shell/LocalServer/LocalServer.h"

#include <httplib.h>

namespace shell
{

namespace
{

constexpr const char* loopback = "127.0.0.1";
constexpr std::size_t workerCount = 4;
constexpr std::size_t largestRequest = 1 << 20;
constexpr int notFound = 404;

}

LocalServer::LocalServer(Pages replacements, Requests requests)
    : _pages(std::move(replacements)), _keepsRequests(requests == Requests::Kept),
      _server(std::make_unique<httplib::Server>())
{
    // merge() leaves names that are already there alone, so the replacements win.
    _pages.merge(standardPages());

    _server->new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
    _server->set_payload_max_length(largestRequest);
    // A connection that is kept alive would hold up stop().
    _server->set_keep_alive_max_count(1);
    // The library's own options would let another process share the port.
    _server->set_socket_options([](socket_t) {});
    _server->Post("/ZEM/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
        // answer() has released the mutex before a silent reply waits here, so other pages can
        // still be served; each such wait holds one of the four workers.
        const Reply reply = answer(request.matches[1], Form(request.body));
        if (reply.isSilent)
            _stopped.wait();
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    });

    const int port = _server->bind_to_any_port(loopback);
    if (port < 0)
        throw std::runtime_error("cannot listen on a loopback port");
    _address = std::string("http://") + loopback + ':' + std::to_string(port);
    _listener = std::thread([this] { _server->listen_after_bind(); });
}

LocalServer::~LocalServer()
{
    stop();
}

void LocalServer::setPage(const std::string& name, Page page)
{
    const std::scoped_lock lock(_mutex);
    _pages[name] = std::move(page);
}

std::vector<Form> LocalServer::requestsTo(const std::string& name) const
{
    if (!_keepsRequests)
        throw std::logic_error("this server forgets what is posted to it");
    const std::scoped_lock lock(_mutex);
    const auto requests = _requests.find(name);
    return requests != _requests.end() ? requests->second : std::vector<Form>();
}

void LocalServer::stop()
{
    if (!_listener.joinable())
        return;
    // Silent workers must wake first, because the listening thread ends only when its workers
    // have. The check above keeps a second call, such as the destructor's, from counting the latch
    // down again.
    _stopped.count_down();
    // The library ignores a stop that comes before its thread has begun to listen.
    while (!_server->is_running())
        std::this_thread::yield();
    _server->stop();
    _listener.join();
}

// The page runs under the lock, so pages never overlap, and a page must not call setPage() or
// requestsTo(), which take the same mutex. A post to an unknown name is not kept.
Reply LocalServer::answer(const std::string& name, const Form& form)
{
    const std::scoped_lock lock(_mutex);
    const auto page = _pages.find(name);
    if (page == _pages.end())
        return {.body = {}, .status = notFound};
    if (_keepsRequests)
        _requests[name].push_back(form);
    return page->second(form);
}

}
