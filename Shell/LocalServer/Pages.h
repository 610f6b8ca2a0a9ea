#pragma once

#include <functional>
#include <map>
#include <string>

namespace shell
{

/// The fields of a posted form, whose values read as a form reader reads them.
class Form
{
public:
    explicit Form(std::string body) : _body(std::move(body)) {}

    /// Exactly as it was sent.
    const std::string& body() const { return _body; }
    /// Empty when there is no such field.
    std::string operator[](const std::string& name) const;

private:
    std::string _body;
};

/// What the server does with one request.
struct Reply
{
    std::string body;
    int status = 200;
    /// Holds the connection open without a word, until the server ends.
    bool isSilent = false;
};

/// Runs on a thread of the server.
using Page = std::function<Reply(const Form&)>;
/// By name, as "time.php".
using Pages = std::map<std::string, Page>;

/// The five pages that the game asks for. They keep nothing between requests.
Pages standardPages();

/// A page that gives every request the same reply.
Page always(Reply reply);
/// A check-info page that grants these amounts, under the right checksum.
Page granting(int gift, int referralMoney, bool wantsLog = false);

/// The invite code for a serial number. It checks itself, so any copy of the game accepts one from any other.
std::string makeInviteCode(long long serial);

}
