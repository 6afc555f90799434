#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/date_time.h"
#include "engine/http.h"
#include "engine/json_value.h"

// Asking the game server:
//
//     const RequestBody body = RequestBody("protocolVipListR").WithUserID();
//     const ServerReply reply = co_await PostPlain(body);
//     if (reply.Succeeded()) SetVip(reply["vipLevel"].Int());
//
// Every reply is logged, and refills the ticker when it carries lines for it (some callers take them only from a
// reply with a result code).

/// The JSON object of a request. Its members keep their order, and every value is written as a string.
class RequestBody {
public:
    explicit RequestBody(std::string_view operation);

    [[nodiscard]] RequestBody With(std::string_view key, std::string_view value) const;
    [[nodiscard]] RequestBody With(std::string_view key, long long value) const;
    [[nodiscard]] RequestBody WithUserID() const;

    std::string Text() const { return '{' + members_ + '}'; }

private:
    std::string members_;
};

/// Which replies refill the ticker with their "tickerList".
enum class TickerLines {
    /// Every reply that could be read, whatever its result code, or none.
    FromAnyReply,
    /// Only one that carries a result code.
    FromCodedReply,
};

/// What came of a request.
struct ServerReply {
    enum class Status {
        Success,
        /// The request failed on the way, or with an HTTP error.
        Unreachable,
        /// The reply is not a JSON object with a result code or a message, or lacks what a success must carry.
        Unreadable,
        /// The result code is not that of success.
        Refused,
    };

    /// Reads a reply's text and hands its ticker lines on.
    static ServerReply Receive(std::string text, TickerLines ticker = TickerLines::FromAnyReply);

    bool Succeeded() const { return status == Status::Success; }
    JsonValue operator[](std::string_view key) const { return json[key]; }
    std::string ResultMessage() const;

    /// What to tell the player, never empty: the server's message when it refused with one, else one of these.
    std::string FailureText(std::string_view unreachable = "네트워크 상태를 확인해주세요.",
                            std::string_view unreadable = "다시한번 시도해주세요.") const;

    Status status = Status::Unreachable;
    /// The HTTP client's reason when the server was unreachable.
    std::string error{};
    std::string text{};
    JsonValue json{};
};

/// Posts the bytes to either endpoint and logs what comes back.
Task<HttpResponse> PostToGameServer(std::string url, std::string bytes);

/// Posts to the plain endpoint. Any number of these may be under way at once.
Task<ServerReply> PostPlain(RequestBody body, TickerLines ticker = TickerLines::FromAnyReply);

/// The reply to a request for the time. It has succeeded only if `now` could be read.
struct ServerTime : ServerReply {
    DateTime now{};
};

enum class Asker { Anonymous, WithUserID };
Task<ServerTime> RequestServerTime(Asker asker, TickerLines ticker = TickerLines::FromAnyReply);
