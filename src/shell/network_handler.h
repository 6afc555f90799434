#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/component.h"
#include "shell/server_request.h"

/// Posts to the game server and hands the reply to every registered handler. The handlers are shared, so requests
/// must not overlap: each caller guards its own with a busy flag. It survives scene changes.
class NetworkHandler : public Component {
public:
    using CallbackDelegateHandler = std::function<void(const std::string& reply)>;
    using ErrorDelegateHandler = std::function<void(const std::string& reply)>;

    static inline NetworkHandler* self = nullptr;

    /// One whole exchange with the encrypted endpoint. `done` runs once; a component wraps it in WhileAlive.
    void PostEncrypted(const RequestBody& body, std::function<void(const ServerReply&)> done);

    void ServerRequest(std::string url, std::string body) { StartRoutine(DoCall(std::move(url), std::move(body))); }

    /// The handlers, by a key of their owner's choice; those below 0 are PostEncrypted's. One may remove itself while
    /// it runs.
    std::map<int, CallbackDelegateHandler> ResultDelegate;
    std::map<int, ErrorDelegateHandler> ErrorDelegate;

private:
    Routine DoCall(std::string url, std::string body);

    int last_key_ = 0;
    InstanceSlot<NetworkHandler> slot_{self, this};
};
