/*
 * Sends one HTTP request through the engine's client and passes the answer on once. The request
 * then has the network manager forget it, by the ID that it was created with.
 */
#include "Classes/GameSystem/Network/HTTPRequest.h"

#include "Classes/GameSystem/Network/NetworkManager.h"
#include "Engine/Http/HttpClient.h"
#include "Library/Extension/EngineObject.h"

std::shared_ptr<cHTTPRequest> cHTTPRequest::create(unsigned id, const QVLib::cBasicString& url,
                                                   eHTTPRequestMethod method, const QVLib::cBasicString& body,
                                                   Completion completion)
{
    if (method != eHTTPRequestMethod::Post && method != eHTTPRequestMethod::Get)
        return nullptr;

    auto request = MakeEngineObject<cHTTPRequest>(id, std::move(completion));
    // The response handler holds a shared pointer, so the request outlives its removal from the
    // manager until the client lets go of the handler.
    engine::HttpClient::instance().send({
        .method = method == eHTTPRequestMethod::Post ? engine::HttpMethod::Post : engine::HttpMethod::Get,
        .url = url.c_str(),
        .body = body,
        .onResponse = [request](const engine::HttpResponse& response) { request->OnHTTPResponse(response); },
    });
    return request;
}

void cHTTPRequest::OnHTTPResponse(const engine::HttpResponse& response)
{
    QVLib::cByteArray body;
    if (response.succeeded)
        body.AssignData(response.body.data(), static_cast<int>(response.body.size()), /*decrypt=*/false);
    if (_Completion)
        _Completion(response.succeeded, body);
    // Must follow the completion call, because closing a request drops its completion.
    QVLib::cSingleton<cNetworkManager>::Instance()->CloseHTTPRequest(_ID);
}
