#pragma once

#include <list>
#include <memory>

#include "engine/component.h"
#include "engine/http.h"

/// Real HTTP and HTTPS, polled once a frame so that no frame waits for the network. Add it to the stage as a
/// persistent component. Redirects are followed, but to no other kind of address.
class CurlClient : public HttpClient, public Component {
public:
    /// A request fails once nothing has arrived for this many seconds of real time,
    static constexpr double kPatience = 30;
    /// and once it has lasted this many in all, however steadily its reply trickles in.
    static constexpr double kLongestRequest = 60;
    static constexpr std::size_t kLargestReply = std::size_t{4} << 20;

    CurlClient();
    ~CurlClient() override;

    void Send(HttpRequest request, std::function<void(HttpResponse)> done) override;
    void Update() override;

    bool IsBusy() const { return !transfers_.empty(); }

private:
    class Transfer;

    std::shared_ptr<void> multi_;
    std::list<Transfer> transfers_;
};
