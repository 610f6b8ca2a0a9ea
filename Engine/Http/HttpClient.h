#pragma once

#include "Engine/Core/Object.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine
{

class HttpWorker;

enum class HttpMethod
{
    Get,
    Post
};

/// What a transfer brought back; only a complete answer with a 2xx status has succeeded.
struct HttpResponse
{
    bool succeeded = false;
    long status = 0;
    std::string body;
    std::string error;
};

/// One request; a POST body is sent byte for byte, with the content type of a form.
struct HttpRequest
{
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;
    std::chrono::milliseconds timeout = std::chrono::seconds(8);
    /// Called once, on the main thread, on a later scheduler tick. It is also destroyed on the main thread.
    std::function<void(const HttpResponse&)> onResponse;
};

/// Transfers requests side by side on a worker thread and delivers the responses on the main thread.
class HttpClient
{
public:
    static HttpClient& instance();

    void send(HttpRequest request);
    /// How many requests have not been answered yet.
    std::size_t pendingCount() const;
    /// Blocks until every transfer has ended or the time is up, so that a stepped clock need not outrun the network.
    void waitForTransfers(std::chrono::milliseconds limit);
    /// Abandons the requests in flight, unanswered, and ends the worker thread.
    void shutDown();

private:
    HttpClient();
    void deliverResponses();

    std::unique_ptr<HttpWorker> _worker;
    std::map<std::uint64_t, std::function<void(const HttpResponse&)>> _listeners;
    std::uint64_t _lastId = 0;
    Object _deliveryTarget;
};

}
