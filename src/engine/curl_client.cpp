/*
 * Runs HTTP requests side by side on one libcurl multi handle without blocking. Sending creates a
 * transfer that registers itself with the handle; each update then lets curl work, notes which
 * transfers have finished, and moves the finished and the overdue ones out of the list before
 * calling back. Because curl holds raw pointers to a transfer, it must keep its address and leave
 * the multi handle before it dies.
 */
#include "engine/curl_client.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/clock.h"

/// One request, from its start until its reply has been handed over.
class CurlClient::Transfer {
public:
    // Curl copies the address string, so the request need not outlive this constructor. The header
    // list is not copied and stays in a member.
    Transfer(CURLM* multi, const HttpRequest& request, std::function<void(HttpResponse)> done)
        : multi_(multi), done_(std::move(done)) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 5L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a name lookup that hangs.
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (request.body) {
            headers_.reset(curl_slist_append(nullptr, ("Content-Type: " + request.content_type).c_str()));
            Set(CURLOPT_HTTPHEADER, headers_.get());
            // The size must be set before the body is copied; otherwise curl would measure it as a
            // C string and stop at the first zero byte.
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body->data());
        }
        curl_multi_add_handle(multi_, easy_.get());
    }

    ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void Notice(const CURLMsg& message) {
        if (message.msg == CURLMSG_DONE && message.easy_handle == easy_.get()) result_ = message.data.result;
    }

    // Either time limit ends a transfer even if curl has reported nothing about it.
    bool IsOver() const {
        const double now = Time::RealNow();
        return result_ || now - last_sign_of_life_ >= kPatience || now - start_ >= kLongestRequest;
    }

    void Deliver() {
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        // No result means that a time limit ended the transfer, so it is reported as a timeout.
        const CURLcode result = result_.value_or(CURLE_OPERATION_TIMEDOUT);
        if (result != CURLE_OK) return done_({.error = curl_easy_strerror(result)});
        // A status of 400 or more sets the error but still passes the body on, so the caller can
        // read what the server said.
        done_({.body = std::move(body_), .error = status >= 400 ? fmt::format("HTTP status {}", status) : ""});
    }

private:
    // curl_easy_setopt is variadic and converts nothing: the value must already have the type the
    // option expects, hence 1L rather than 1.
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

    static std::size_t Receive(char* bytes, std::size_t /*always one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Returning the error code makes curl abandon the transfer, which then finishes with a
        // write error. A reply of exactly the limit still passes.
        if (transfer.body_.size() + count > kLargestReply) return CURL_WRITEFUNC_ERROR;
        transfer.body_.append(bytes, count);
        transfer.last_sign_of_life_ = Time::RealNow();
        return count;
    }

    CURLM* multi_;
    std::function<void(HttpResponse)> done_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    // Declared after the header list, so it is destroyed first, while the list it points to still
    // exists.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::string body_;
    std::optional<CURLcode> result_;
    double start_ = Time::RealNow();
    // Starts from the member above, so the two must stay in this order.
    double last_sign_of_life_ = start_;
};

CurlClient::CurlClient() = default;

CurlClient::~CurlClient() = default;

void CurlClient::Send(HttpRequest request, std::function<void(HttpResponse)> done) {
    // Most players never go online, so the library is not started before it is needed.
    if (!multi_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_.reset(curl_multi_init(), curl_multi_cleanup);
    }
    transfers_.emplace_back(multi_.get(), request, std::move(done));
}

void CurlClient::Update() {
    // Also guards the multi handle, which is null until the first request.
    if (!IsBusy()) return;
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
        for (Transfer& transfer : transfers_) transfer.Notice(*message);
    }

    // Set aside first: a callback may send the next request.
    std::list<Transfer> over;
    for (auto transfer = transfers_.begin(); transfer != transfers_.end();) {
        // Step on before splicing: the node moves to the other list, and its iterator would go on
        // from there. Splicing keeps the transfer at its address.
        const auto candidate = transfer++;
        if (candidate->IsOver()) over.splice(over.end(), transfers_, candidate);
    }
    for (Transfer& transfer : over) transfer.Deliver();
}
