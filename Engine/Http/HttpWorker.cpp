/*
 * Runs one thread that owns the libcurl multi handle's transfers. Callers put work into _waiting
 * and take it from _results, both under _mutex, while _running belongs to the thread alone. Each
 * round adopts new transfers, advances them, collects the ended ones and sleeps until something
 * happens.
 */
#include "Engine/Http/HttpWorker.h"

#include <utility>

namespace engine
{

namespace
{

constexpr int longestSleepMilliseconds = 60'000;

CURLM* createMultiHandle()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

}

HttpWorker::HttpWorker() : _multi(createMultiHandle()), _thread([this](const std::stop_token& stop) { run(stop); }) {}

HttpWorker::~HttpWorker()
{
    // Stop comes before the wakeup, or the thread could sleep on for up to 60 seconds. _running
    // may be touched only after the join.
    _thread.request_stop();
    curl_multi_wakeup(_multi);
    _thread.join();
    for (const auto& [handle, transfer] : _running)
        curl_multi_remove_handle(_multi, handle);
    curl_multi_cleanup(_multi);
}

void HttpWorker::start(std::uint64_t id, const HttpRequest& request)
{
    const std::scoped_lock lock(_mutex);
    _waiting.push_back(std::make_unique<Transfer>(id, request));
    ++_unfinished;
    // A wakeup sent before the poll begins still ends that poll at once.
    curl_multi_wakeup(_multi);
}

std::vector<HttpWorker::Result> HttpWorker::takeResults()
{
    const std::scoped_lock lock(_mutex);
    return std::exchange(_results, {});
}

void HttpWorker::waitUntilIdle(std::chrono::milliseconds limit)
{
    std::unique_lock lock(_mutex);
    _transferEnded.wait_for(lock, limit, [this] { return _unfinished == 0; });
}

void HttpWorker::run(const std::stop_token& stop)
{
    while (!stop.stop_requested())
    {
        adoptWaitingTransfers();
        int stillRunning = 0;
        curl_multi_perform(_multi, &stillRunning);
        collectEndedTransfers();
        curl_multi_poll(_multi, nullptr, 0, longestSleepMilliseconds, nullptr);
    }
}

void HttpWorker::adoptWaitingTransfers()
{
    const std::scoped_lock lock(_mutex);
    for (std::unique_ptr<Transfer>& transfer : std::exchange(_waiting, {}))
    {
        CURL* handle = transfer->handle();
        curl_multi_add_handle(_multi, handle);
        _running.emplace(handle, std::move(transfer));
    }
}

void HttpWorker::collectEndedTransfers()
{
    int messagesLeft = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &messagesLeft))
    {
        // The result must be read before the handle is removed, which invalidates the message.
        const std::unique_ptr<Transfer> transfer = std::move(_running.extract(message->easy_handle).mapped());
        HttpResponse response = transfer->finish(message->data.result);
        curl_multi_remove_handle(_multi, transfer->handle());

        const std::scoped_lock lock(_mutex);
        _results.push_back({transfer->id(), std::move(response)});
        // Lowered under the same lock that stores the result, so an idle worker has all results
        // ready.
        --_unfinished;
        _transferEnded.notify_all();
    }
}

}
