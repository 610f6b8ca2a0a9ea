/*
 * Hands each request to a worker and keeps its listener here under a fresh id; a scheduler update
 * matches finished results to listeners by that id. Worker and update exist from the first send
 * until shutDown, and a later send creates both anew.
 */
#include "Engine/Http/HttpClient.h"

#include "Engine/Action/Scheduler.h"
#include "Engine/Http/HttpWorker.h"
#include "Engine/Scene/Director.h"

namespace engine
{

HttpClient& HttpClient::instance()
{
    static auto* client = new HttpClient;
    return *client;
}

HttpClient::HttpClient() = default;

void HttpClient::send(HttpRequest request)
{
    if (!_worker)
    {
        _worker = std::make_unique<HttpWorker>();
        director().scheduler().scheduleUpdate(&_deliveryTarget, [this](float) { deliverResponses(); });
    }
    _worker->start(++_lastId, request);
    // Moved only after start has read the request.
    _listeners.emplace(_lastId, std::move(request.onResponse));
}

std::size_t HttpClient::pendingCount() const
{
    return _listeners.size();
}

void HttpClient::waitForTransfers(std::chrono::milliseconds limit)
{
    if (_worker)
        _worker->waitUntilIdle(limit);
}

void HttpClient::shutDown()
{
    director().scheduler().unscheduleUpdate(&_deliveryTarget);
    _worker.reset();
    _listeners.clear();
}

void HttpClient::deliverResponses()
{
    for (const HttpWorker::Result& result : _worker->takeResults())
    {
        // Extracted before the call, so a listener may send again.
        const auto listener = _listeners.extract(result.id);
        if (listener && listener.mapped())
            listener.mapped()(result.response);
    }
}

}
