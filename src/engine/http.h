#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/routine.h"

struct HttpRequest {
    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::string bytes);
    static HttpRequest PostForm(std::string url,
                                std::initializer_list<std::pair<std::string_view, std::string_view>> fields);

    /// Adds one more field to a form.
    void AddField(std::string_view name, std::string_view value);

    std::string url;
    /// Nothing for a GET.
    std::optional<std::string> body;
    std::string content_type;
};

struct HttpResponse {
    bool Failed() const { return !error.empty(); }

    std::string body{};
    /// Why the request failed, on the way or by a status of 400 and up.
    std::string error{};
};

/// Something that answers HTTP requests, over the network or in this process.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Calls `done` once, on a later frame.
    virtual void Send(HttpRequest request, std::function<void(HttpResponse)> done) = 0;

    /// The same for a routine to await. The reply is dropped when the routine is gone.
    Task<HttpResponse> Fetch(HttpRequest request);
};
