#pragma once

#include <optional>

/// Remembers the value that a text was last made from, so that it is made again only when it has to be:
///
///     if (shown_wallet_.Changed(wallet)) label_.text = wallet.ToWon();
template <class T>
class LastShown {
public:
    bool Changed(const T& value) {
        if (last_ == value) return false;
        last_ = value;
        return true;
    }

    void Forget() { last_.reset(); }

private:
    std::optional<T> last_;
};
