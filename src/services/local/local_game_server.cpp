/*
 * Answers HTTP requests in process with JSON chosen by the request's operation name. Send decrypts
 * the body if the address calls for it and asks Receive for an outage. It then lets the call time
 * out, fails it with the outage's status, or passes on what Answer returns, encrypted if the
 * request was.
 */
#include "services/local/local_game_server.h"

#include <fmt/core.h>

#include "engine/clock.h"
#include "engine/crypto.h"
#include "engine/json_value.h"

void LocalGameServer::Send(HttpRequest request, std::function<void(HttpResponse)> done) {
    const bool encrypted = request.url.ends_with("/protocolAES.api");
    last_request = request.body.value_or("");
    // A body that fails to decode or decrypt becomes an empty string instead of ending the call.
    if (encrypted) last_request = Aes128EcbDecrypt(Base64Decode(last_request).value_or(""), aes_key_).value_or("");

    const std::string operation = JsonValue::Parse(last_request)["requestProtocol"].Text();
    const std::optional<Outage> outage = Receive(operation);
    if (outage && !outage->status) return AfterSilence([done] { done({.error = "Timeout was reached"}); });

    Later([=, this, done = std::move(done)] {
        if (outage) return done({.error = *outage->status});
        const std::string reply = Answer(operation);
        done({.body = encrypted ? Base64Encode(Aes128EcbEncrypt(reply, aes_key_)) : reply});
    });
}

std::string LocalGameServer::Answer(const std::string& operation) const {
    // These come first, so they can also replace the two operations answered below.
    if (replies.contains(operation)) return replies.at(operation);
    if (operation == "protocolDateCheck") {
        return fmt::format(R"({{"resultCode":1,"resultMessage":"{}"}})", Clock::Now().ToString());
    }
    if (operation == "protocolVipListR") {
        return fmt::format(R"({{"resultCode":1,"resultMessage":"","vipLevel":{}}})", vip_level_);
    }
    return R"({"resultCode":0,"resultMessage":"게임 서버에 연결되어 있지 않아\n이용할 수 없는 기능입니다."})";
}
