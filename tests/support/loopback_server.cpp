/*
 * Serves HTTP on a background thread, records each GET or POST, and shapes the response from the
 * Reply that the caller's function returns. Handlers share the request list under a mutex, and the
 * `closed` future, which the destructor fulfils, cuts their waits short.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

struct LoopbackServer::Implementation {
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::promise<void> closing;
    std::shared_future<void> closed = closing.get_future();
    std::mutex mutex;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> answer)
    : implementation_(std::make_unique<Implementation>()) {
    Implementation& self = *implementation_;
    const auto handle = [&self, answer = std::move(answer)](const httplib::Request& in, httplib::Response& out) {
        // Held while `answer` runs, because it gets a reference into the vector, which another
        // request could reallocate. It is released before the waits, so a slow reply blocks
        // neither Requests() nor other handlers.
        std::unique_lock lock(self.mutex);
        const Reply reply = answer(
            self.requests.emplace_back(Request{in.method, in.path, in.get_header_value("Content-Type"), in.body}));
        lock.unlock();
        if (reply.silent) self.closed.wait();
        // Closing the server ends every wait at once.
        self.closed.wait_for(reply.delay);
        if (!reply.location.empty()) out.set_header("Location", reply.location);
        out.status = reply.status;
        if (reply.trickle.count() == 0) {
            out.set_content(reply.body, "application/octet-stream");
            return;
        }
        out.set_chunked_content_provider("application/octet-stream",
                                         [&self, reply](std::size_t offset, httplib::DataSink& sink) {
                                             // The offset wraps round the body: with 3 bytes,
                                             // offset 4 sends byte 1. The body must therefore not
                                             // be empty. A false result, on closing or a failed
                                             // write, ends the stream.
                                             return sink.write(&reply.body.at(offset % reply.body.size()), 1) &&
                                                    self.closed.wait_for(reply.trickle) == std::future_status::timeout;
                                         });
    };
    self.server.Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
    // Binding before the thread starts fixes the port that Host() reports.
    self.port = self.server.bind_to_any_port("127.0.0.1");
    self.thread = std::thread([&self] { self.server.listen_after_bind(); });
    while (!self.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Must come first: the join waits for handlers, and a silent one wakes only through this
    // promise.
    implementation_->closing.set_value();
    implementation_->server.stop();
    implementation_->thread.join();
}

std::string LoopbackServer::Host() const {
    return "127.0.0.1:" + std::to_string(implementation_->port);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(implementation_->mutex);
    return implementation_->requests;
}
