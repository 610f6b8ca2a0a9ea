#pragma once

#include "Classes/GameSystem/Network/HTTPRequest.h"
#include "Library/QVLib/Containers.h"
#include "Library/QVLib/Singleton.h"

/// Keeps the requests to the web server that have not been answered yet.
class cNetworkManager
{
public:
    /// Returns the request's ID, or 0 when none was sent.
    unsigned HTTPRequest(const QVLib::cBasicString& url, const QVLib::cBasicString& body, eHTTPRequestMethod method,
                         cHTTPRequest::Completion completion);
    /// Forgets the request, which can then no longer call back.
    void CloseHTTPRequest(unsigned id);

private:
    QVLib::cHashMap<unsigned, std::shared_ptr<cHTTPRequest>> _Requests;
    unsigned _LastID = 0;
};
