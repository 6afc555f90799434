#pragma once

#include "engine/http.h"
#include "services/local/stand_in.h"

/// An offerwall server in this process. It takes the start report, and has no offers and no rewards.
class LocalOfferwall : public HttpClient, public StandIn {
public:
    void Send(HttpRequest request, std::function<void(HttpResponse)> done) override;
};
