#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

/// Keeps values by key up to a total cost, and drops those that were not used for the longest.
/// A value tells its own cost with `Cost()`.
template <class Value>
class BoundedCache {
public:
    explicit BoundedCache(std::size_t budget) : budget_(budget) {}

    /// The value under `key`, which `make` supplies when there is none. It is valid until the next call.
    const Value& Get(std::uint64_t key, auto make) {
        if (const auto found = index_.find(key); found != index_.end()) {
            by_use_.splice(by_use_.begin(), by_use_, found->second);
            return by_use_.front().second;
        }
        by_use_.emplace_front(key, make());
        index_[key] = by_use_.begin();
        cost_ += by_use_.front().second.Cost();
        while (cost_ > budget_ && by_use_.size() > 1) {
            cost_ -= by_use_.back().second.Cost();
            index_.erase(by_use_.back().first);
            by_use_.pop_back();
        }
        return by_use_.front().second;
    }

private:
    using Entries = std::list<std::pair<std::uint64_t, Value>>;

    std::size_t budget_;
    std::size_t cost_ = 0;
    /// The most recently used first.
    Entries by_use_;
    std::unordered_map<std::uint64_t, typename Entries::iterator> index_;
};
