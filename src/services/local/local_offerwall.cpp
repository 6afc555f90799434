/*
 * Answers offerwall requests from fixed strings picked by the end of the address, or with a 404
 * error when no ending matches.
 */
#include "services/local/local_offerwall.h"

namespace {

HttpResponse Answer(std::string_view address) {
    if (address.ends_with("/GameStart.aspx")) return {.body = "1"};
    if (address.ends_with("/GetList.aspx")) return {.body = "0|5"};
    if (address.ends_with("/Click.aspx")) return {.body = "0|"};
    if (address.ends_with("/RewardCheck.aspx")) return {.body = "1|0"};
    return {.error = "404 Not Found"};
}

}  // namespace

void LocalOfferwall::Send(HttpRequest request, std::function<void(HttpResponse)> done) {
    // The answer is picked now, so only the response has to last until the next frame.
    Later([response = Answer(request.url), done = std::move(done)] { done(response); });
}
