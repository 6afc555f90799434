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

    /// The value under `key`, which `make` supplies when there is none.
    const Value& Get(std::uint64_t key, auto make) {
        if (const Value* found = Find(key)) return *found;
        by_use_.push_front({key, make()});
        index_[key] = by_use_.begin();
        cost_ += by_use_.front().value.Cost();
        by_use_.front().last_frame = frame_;
        return by_use_.front().value;
    }

    /// The value under `key`, if there is one, which then counts as used.
    const Value* Find(std::uint64_t key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        by_use_.splice(by_use_.begin(), by_use_, found->second);
        by_use_.front().last_frame = frame_;
        return &by_use_.front().value;
    }

    /// Whether there is a value under `key`, without counting it as used. Nothing goes before the frame ends.
    bool Contains(std::uint64_t key) const { return index_.contains(key); }

    /// What all values together cost.
    std::size_t Cost() const { return cost_; }

    /// Drops what is over the budget, but nothing that this frame used: the next would only make it again.
    void EndFrame() {
        while (cost_ > budget_ && by_use_.back().last_frame != frame_) {
            cost_ -= by_use_.back().value.Cost();
            index_.erase(by_use_.back().key);
            by_use_.pop_back();
        }
        ++frame_;
    }

private:
    struct Entry {
        std::uint64_t key;
        Value value;
        std::uint64_t last_frame = 0;
    };

    std::size_t budget_;
    std::size_t cost_ = 0;
    std::uint64_t frame_ = 0;
    /// The most recently used first.
    std::list<Entry> by_use_;
    std::unordered_map<std::uint64_t, typename std::list<Entry>::iterator> index_;
};
