#pragma once

#include "Shell/LocalServer/Pages.h"

#include <vector>

/// Replies that no page of the web server may be believed with, although most carry something tempting.
inline std::vector<shell::Reply> GetFaultyReplies()
{
    const std::string members = R"("time":5,"code":"ABC","info":"","system":1,"invite":1,"log":true})";
    return {
        {R"({"error":0,)" + members, 500},
        {R"({"error":3,)" + members},
        {R"({"error":"0",)" + members},
        {"{" + members},
        {R"({"error":0,"time":"5","code":7,"info":1,"system":"1","invite":[],"log":true})"},
        {R"({"error":0,"time":99999999999})"},
        {R"({"error":0,"time":0})"},
        {R"({"error":0,"time":-5})"},
        {R"({"error":0,"time":1000})"},
        {R"({"error":0,"time":1735689599})"},
        {R"({"error":0,"time":5,"code":"AB)"},
        {"[0]"},
        {"<html>\xff\xfe"},
        {""},
    };
}
