#pragma once

#include <climits>
#include <map>
#include <optional>
#include <string>

/// How a call to a stand-in goes wrong.
struct Outage {
    /// Nothing when the call gets no answer.
    std::optional<std::string> status;
    int calls_left = 0;
};

/// Counts the calls to a stand-in by kind, and makes chosen kinds go wrong as the real party's may.
template <class Call>
class Outages {
public:
    /// The next `times` calls fail with `status` and have no effect.
    void Fail(Call call, std::string status, int times = INT_MAX) { outages_[call] = {std::move(status), times}; }
    /// The next `times` calls get no answer and have no effect. One that can fail does so once it has timed out.
    void Silence(Call call, int times = INT_MAX) { outages_[call] = {std::nullopt, times}; }
    void Mend(Call call) { outages_.erase(call); }

    /// How many have been made, the failed ones included.
    int Count(Call call) const { return counts_.contains(call) ? counts_.at(call) : 0; }

protected:
    /// Counts a call, and tells how it goes wrong if it does.
    std::optional<Outage> Receive(Call call) {
        ++counts_[call];
        Outage& outage = outages_[call];
        if (outage.calls_left <= 0) return std::nullopt;
        --outage.calls_left;
        return outage;
    }

private:
    std::map<Call, Outage> outages_;
    std::map<Call, int> counts_;
};
