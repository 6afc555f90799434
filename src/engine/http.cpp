/*
 * Builds requests whose body and content type belong together, and turns the callback of Send into
 * a reply that a routine can await frame by frame.
 */
#include "engine/http.h"

#include <fmt/core.h>
#include "engine/text.h"

HttpRequest HttpRequest::Get(std::string url) {
    return {std::move(url), std::nullopt, ""};
}

HttpRequest HttpRequest::Post(std::string url, std::string bytes) {
    return {std::move(url), std::move(bytes), "application/octet-stream"};
}

HttpRequest HttpRequest::PostForm(std::string url,
                                  std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    HttpRequest request{std::move(url), "", "application/x-www-form-urlencoded"};
    for (const auto& [name, value] : fields) request.AddField(name, value);
    return request;
}

// The body must already hold a string, if only an empty one: adding a=1 and then b=2 makes it
// a=1&b=2.
void HttpRequest::AddField(std::string_view name, std::string_view value) {
    constexpr std::string_view kUnreserved = "-._~";
    *body += fmt::format("{}{}={}", body->empty() ? "" : "&", PercentEncode(name, kUnreserved),
                         PercentEncode(value, kUnreserved));
}

Task<HttpResponse> HttpClient::Fetch(HttpRequest request) {
    // The callback co-owns this slot, so a response that comes after the routine is gone still has
    // somewhere to be written.
    const auto reply = std::make_shared<std::optional<HttpResponse>>();
    Send(std::move(request), [reply](HttpResponse response) { *reply = std::move(response); });
    while (!*reply) co_await NextFrame();
    co_return std::move(**reply);
}
