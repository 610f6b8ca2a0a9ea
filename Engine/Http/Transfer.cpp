/*
 * Sets up a libcurl easy handle from a request, gathers the reply through a write callback and
 * turns the outcome into a response. The handle stores this object's address, so the object must
 * stay where it is.
 */
#include "Engine/Http/Transfer.h"

namespace engine
{

namespace
{

constexpr std::size_t maxReplySize = 4 << 20;

bool isSuccess(long status)
{
    return status >= 200 && status < 300;
}

}

Transfer::Transfer(std::uint64_t id, const HttpRequest& request) : _id(id), _handle(curl_easy_init())
{
    curl_easy_setopt(_handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Keeps libcurl from using signals for timeouts, which do not suit a worker thread.
    curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    // A proxy named by the environment could not reach this machine's own server.
    if (request.url.starts_with("http://127.0.0.1:"))
        curl_easy_setopt(_handle, CURLOPT_PROXY, "");
    if (request.method == HttpMethod::Post)
    {
        // The size goes first: COPYPOSTFIELDS copies that many bytes, zero bytes included.
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(_handle, CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
}

Transfer::~Transfer()
{
    curl_easy_cleanup(_handle);
}

HttpResponse Transfer::finish(CURLcode result)
{
    HttpResponse response;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(_reply);
    // A transfer error outranks the status. A complete 404 gives "HTTP status 404" and keeps its
    // body.
    if (result != CURLE_OK)
        response.error = curl_easy_strerror(result);
    else if (!isSuccess(response.status))
        response.error = "HTTP status " + std::to_string(response.status);
    response.succeeded = response.error.empty();
    return response;
}

std::size_t Transfer::receive(const char* bytes, std::size_t, std::size_t count, void* transfer)
{
    std::string& reply = static_cast<Transfer*>(transfer)->_reply;
    // Taking fewer bytes than offered makes libcurl fail the transfer. With 4,194,000 bytes held,
    // 400 more would pass 4,194,304.
    if (reply.size() + count > maxReplySize)
        return 0;
    reply.append(bytes, count);
    return count;
}

}
