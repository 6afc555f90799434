#pragma once

#include <string>
#include <string_view>

/// The phone's own services.
class Device {
public:
    virtual ~Device() = default;

    /// Tells whether it succeeded.
    virtual bool CopyToClipboard(const std::string& text) = 0;

    /// Opens an http, https or market address, and refuses any other. When a sound address can't be opened,
    /// the player is told.
    virtual void OpenAddress(const std::string& address) = 0;
    /// Opens a page of a site, or tells the player that `host` is not set.
    virtual void OpenSite(const std::string& host, std::string_view path) = 0;

    virtual bool IsInstalled(std::string_view package) const = 0;

    /// The same text on every run.
    virtual std::string Id() = 0;
};
