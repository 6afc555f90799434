/*
 * Builds JSON requests, posts them to the game server and sorts what comes back into a status.
 * PostPlain sends a body through PostToGameServer; a failed transfer keeps the default status,
 * Unreachable, and any other response goes to ServerReply::Receive, which parses it, judges the
 * result code and refills the ticker. RequestServerTime builds on this and accepts as a success
 * only a reply whose message is a time.
 */
#include "shell/server_request.h"

#include "engine/log.h"
#include "engine/text.h"
#include "services/services.h"
#include "shell/network_constant.h"
#include "shell/ticker_manager.h"

namespace {

/// Only these are escaped; every other character goes out as it is.
std::string Quoted(std::string_view text) {
    constexpr std::string_view kSpecial = "\"\\\b\f\n\r\t";
    // Runs parallel to kSpecial: a newline, at index 4 there, finds 'n' here and goes out as a
    // backslash and 'n'. A character added to one string needs its partner at the same place in
    // the other.
    constexpr std::string_view kEscaped = "\"\\bfnrt";
    std::string quoted = "\"";
    for (const char c : text) {
        const std::size_t special = kSpecial.find(c);
        if (special != std::string_view::npos) quoted += '\\';
        quoted += special != std::string_view::npos ? kEscaped[special] : c;
    }
    return quoted + '"';
}

std::string Member(std::string_view key, std::string_view value) {
    return Quoted(key) + ':' + Quoted(value);
}

}  // namespace

RequestBody::RequestBody(std::string_view operation)
    : members_(Member(NetworkConstant::KEY_REQUEST_PROTOCOL, operation)) {}

// Leaves this body as it is and returns a longer copy. The comma is right because the constructor
// has already written the operation, so members_ is not empty.
RequestBody RequestBody::With(std::string_view key, std::string_view value) const {
    RequestBody longer = *this;
    longer.members_ += ", " + Member(key, value);
    return longer;
}

RequestBody RequestBody::With(std::string_view key, long long value) const {
    return With(key, std::to_string(value));
}

RequestBody RequestBody::WithUserID() const {
    return With("userID", NetworkConstant::GetUserID());
}

ServerReply ServerReply::Receive(std::string text, TickerLines ticker) {
    // The text is parsed here, before the next line moves it away.
    ServerReply reply{.status = Status::Unreadable, .json = JsonValue::Parse(text)};
    reply.text = std::move(text);
    const JsonValue code = reply[NetworkConstant::KEY_RESULT_CODE];
    if (code.Exists() || reply[NetworkConstant::KEY_RESULT_MESSAGE].Exists()) {
        reply.status = code.Int() == NetworkConstant::VALUE_RESULT_CODE_SUCCESS ? Status::Success : Status::Refused;
    }
    if (ticker == TickerLines::FromAnyReply || code.Exists()) TickerManager::SetMessages(reply["tickerList"]);
    return reply;
}

std::string ServerReply::ResultMessage() const {
    // A reply may be megabytes long, and what is shown is laid out in every frame.
    constexpr std::size_t kMostShown = 500;
    return std::string(FirstCharacters(json[NetworkConstant::KEY_RESULT_MESSAGE].Text(), kMostShown));
}

std::string ServerReply::FailureText(std::string_view unreachable, std::string_view unreadable) const {
    if (status == Status::Unreachable) return std::string(unreachable);
    const std::string message = ResultMessage();
    // A refusal with a blank message gets the general text, and so does a success, for a caller
    // that misses something in the reply.
    return status == Status::Refused && !Trim(message).empty() ? message : std::string(unreadable);
}

// Both strings are taken by value, since a coroutine would hold a mere reference across its wait.
Task<HttpResponse> PostToGameServer(std::string url, std::string bytes) {
    constexpr std::size_t kLongestLogged = 9999;
    HttpRequest request = HttpRequest::Post(std::move(url), std::move(bytes));
    HttpResponse response = co_await Services::game_server->Fetch(std::move(request));
    if (response.Failed()) {
        Log::Write("Error: {}", response.error);
    } else if (Utf16Length(response.body) <= kLongestLogged) {
        Log::Write("Result: {}", response.body);
    }
    co_return response;
}

Task<ServerReply> PostPlain(RequestBody body, TickerLines ticker) {
    HttpResponse response = co_await PostToGameServer(NetworkConstant::QUILLBROOK_API_URL, body.Text());
    if (!response.Failed()) co_return ServerReply::Receive(std::move(response.body), ticker);
    ServerReply unreachable;
    unreachable.error = std::move(response.error);
    co_return unreachable;
}

Task<ServerTime> RequestServerTime(Asker asker, TickerLines ticker) {
    RequestBody body("protocolDateCheck");
    if (asker == Asker::WithUserID) body = body.WithUserID();

    ServerTime time;
    // Fills the base part only; `now` keeps its default until the message is parsed below.
    static_cast<ServerReply&>(time) = co_await PostPlain(body, ticker);
    if (time.status == ServerReply::Status::Unreachable) {
        Log::Write("on date check Error: {}", time.error);
    } else {
        Log::Write("on date check Result: {:.200}", time.text);
    }
    // Without a code there is no telling whether the message is the time or a refusal.
    if (time.status == ServerReply::Status::Refused && !time[NetworkConstant::KEY_RESULT_CODE].Exists()) {
        time.status = ServerReply::Status::Unreadable;
    }
    if (!time.Succeeded()) co_return time;

    // The time arrives as the result message. One that can't be parsed takes the success back, so
    // Succeeded() also vouches for `now`.
    if (const auto now = DateTime::Parse(time.ResultMessage())) {
        time.now = *now;
    } else {
        time.status = ServerReply::Status::Unreadable;
    }
    co_return time;
}
