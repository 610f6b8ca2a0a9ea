#pragma once

#include "Engine/Scene/Node.h"
#include "Library/QVLib/ByteArray.h"

#include <functional>
#include <memory>

namespace engine
{
struct HttpResponse;
}

enum class eHTTPRequestMethod
{
    Post,
    Get
};

/// One request in flight, which hands the engine's response to its completion function.
class cHTTPRequest : public engine::Node
{
public:
    /// The body is empty when the transfer has failed.
    using Completion = std::function<void(bool succeeded, const QVLib::cByteArray& body)>;

    /// Sends the request; empty for an unknown method.
    static std::shared_ptr<cHTTPRequest> create(unsigned id, const QVLib::cBasicString& url, eHTTPRequestMethod method,
                                                const QVLib::cBasicString& body, Completion completion);

    cHTTPRequest(unsigned id, Completion completion) : _ID(id), _Completion(std::move(completion)) {}

    void DropCompletion() { _Completion = nullptr; }

private:
    void OnHTTPResponse(const engine::HttpResponse& response);

    unsigned _ID;
    Completion _Completion;
};
