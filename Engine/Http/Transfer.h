#pragma once

#include "Engine/Http/HttpClient.h"

#include <curl/curl.h>

#include <cstdint>

namespace engine
{

/// One request in the form that libcurl carries out, and the reply as far as it has come.
class Transfer
{
public:
    Transfer(std::uint64_t id, const HttpRequest& request);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    std::uint64_t id() const { return _id; }
    CURL* handle() const { return _handle; }
    HttpResponse finish(CURLcode result);

private:
    static std::size_t receive(const char* bytes, std::size_t, std::size_t count, void* transfer);

    std::uint64_t _id;
    CURL* _handle;
    std::string _reply;
};

}
