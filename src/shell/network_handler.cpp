/*
 * Posts a body and passes the response to the handlers for success or for failure; PostEncrypted
 * adds a pair of its own for one exchange.
 */
#include "shell/network_handler.h"

#include "shell/network_constant.h"

void NetworkHandler::PostEncrypted(const RequestBody& body, std::function<void(const ServerReply&)> done) {
    const int key = --last_key_;
    // Both handlers are removed before `done` runs, so `done` can post again without this pair
    // hearing the next reply.
    const auto finish = [this, key, done = std::move(done)](const ServerReply& reply) {
        ResultDelegate.erase(key);
        ErrorDelegate.erase(key);
        done(reply);
    };
    ResultDelegate[key] = [finish](const std::string& text) {
        // A reply that cannot be decrypted is received as an empty text.
        finish(ServerReply::Receive(NetworkConstant::Descrypt(text).value_or("")));
    };
    ErrorDelegate[key] = [finish](const std::string& text) { finish({.text = text}); };
    ServerRequest(NetworkConstant::QUILLBROOK_API_AES_URL, NetworkConstant::Encrypt(body.Text()));
}

Routine NetworkHandler::DoCall(std::string url, std::string body) {
    const HttpResponse response = co_await PostToGameServer(url, body);
    // A copy, since handlers remove themselves.
    const auto handlers = response.Failed() ? ErrorDelegate : ResultDelegate;
    for (const auto& [key, handler] : handlers) handler(response.body);
}
