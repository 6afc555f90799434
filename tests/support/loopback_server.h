#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on a free port of 127.0.0.1.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string content_type;
        std::string body;
    };

    struct Reply {
        std::string body{};
        int status = 200;
        /// Where a redirect leads.
        std::string location{};
        /// Keeps the connection open and says nothing.
        bool silent = false;
        /// Answers this much later.
        std::chrono::milliseconds delay{};
        /// When set, sends a byte of the body this often, over and over, for as long as the client listens.
        std::chrono::milliseconds trickle{};
    };

    /// `answer` runs on the server's own thread, so it must not touch the game.
    explicit LoopbackServer(std::function<Reply(const Request&)> answer);
    ~LoopbackServer();

    /// "127.0.0.1:port", as the settings take it.
    std::string Host() const;

    /// All that have arrived, oldest first.
    std::vector<Request> Requests() const;

    /// A host that refuses connections.
    static std::string DeadHost() { return "127.0.0.1:1"; }

private:
    struct Implementation;
    std::unique_ptr<Implementation> implementation_;
};
