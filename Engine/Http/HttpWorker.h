#pragma once

#include "Engine/Http/Transfer.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace engine
{

/// The thread that drives all transfers at once, so that a silent server holds up no other request.
class HttpWorker
{
public:
    struct Result
    {
        std::uint64_t id;
        HttpResponse response;
    };

    HttpWorker();
    ~HttpWorker();

    void start(std::uint64_t id, const HttpRequest& request);
    /// The results in the order of their arrival.
    std::vector<Result> takeResults();
    void waitUntilIdle(std::chrono::milliseconds limit);

private:
    void run(const std::stop_token& stop);
    void adoptWaitingTransfers();
    void collectEndedTransfers();

    CURLM* _multi;
    std::map<CURL*, std::unique_ptr<Transfer>> _running;

    std::mutex _mutex;
    std::condition_variable _transferEnded;
    std::vector<std::unique_ptr<Transfer>> _waiting;
    std::vector<Result> _results;
    int _unfinished = 0;

    std::jthread _thread;
};

}
