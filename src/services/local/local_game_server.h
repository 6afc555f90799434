#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/http.h"
#include "services/local/outages.h"
#include "services/local/stand_in.h"

/// A game server in this process. It tells the device's time and a fixed VIP level, and refuses all else.
/// Its outages are by operation name, and their status is the transport error.
class LocalGameServer : public HttpClient, public StandIn, public Outages<std::string> {
public:
    LocalGameServer(std::string aes_key, int vip_level) : aes_key_(std::move(aes_key)), vip_level_(vip_level) {}

    void Send(HttpRequest request, std::function<void(HttpResponse)> done) override;

    /// Replies by operation name that replace its own. The encrypted endpoint encrypts them.
    std::map<std::string, std::string> replies;
    /// The last request, decrypted.
    std::string last_request;

private:
    std::string Answer(const std::string& operation) const;

    std::string aes_key_;
    int vip_level_;
};
