#pragma once

#include <string>

/// What the machine around the game does for it. Each operation tells whether it succeeded.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual bool CopyToClipboard(const std::string& text) = 0;
    /// Hands the address to the user's browser, without a shell. The caller decides which addresses are safe.
    virtual bool OpenAddress(const std::string& address) = 0;
};
