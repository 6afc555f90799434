#pragma once

#include "engine/http.h"
#include "services/local/stand_in.h"

/// Serves the sample friends' pictures from the assets, and passes every other request on to the network.
class LocalPictures : public HttpClient, public StandIn {
public:
    explicit LocalPictures(HttpClient& network) : network_(network) {}

    /// The address under which it serves the picture "Profile/<name>".
    static std::string AddressOf(std::string_view name);

    void Send(HttpRequest request, std::function<void(HttpResponse)> done) override;

private:
    HttpClient& network_;
};
