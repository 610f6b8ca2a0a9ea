/*
 * Numbers each request and holds it by that number until it is answered or closed.
 */
#include "Classes/GameSystem/Network/NetworkManager.h"

unsigned cNetworkManager::HTTPRequest(const QVLib::cBasicString& url, const QVLib::cBasicString& body,
                                      eHTTPRequestMethod method, cHTTPRequest::Completion completion)
{
    // Counting up before use makes the first ID 1, which leaves 0 to mean failure.
    const unsigned id = ++_LastID;
    const auto request = cHTTPRequest::create(id, url, method, body, std::move(completion));
    return request && _Requests.insert(id, request) ? id : 0;
}

void cNetworkManager::CloseHTTPRequest(unsigned id)
{
    if (const auto* request = _Requests.find(id))
    {
        (*request)->DropCompletion();
        _Requests.erase(id);
    }
}
