#pragma once

#include <string>
#include <vector>

#include "services/device.h"

class Desktop;
class LocalDialogs;

/// A phone made of the desktop's clipboard and browser and a list of installed packages.
class LocalDevice : public Device {
public:
    LocalDevice(LocalDialogs& dialogs, Desktop& desktop, std::vector<std::string> installed_packages)
        : dialogs_(dialogs), desktop_(desktop), installed_packages_(std::move(installed_packages)) {}

    bool CopyToClipboard(const std::string& text) override;
    void OpenAddress(const std::string& address) override;
    void OpenSite(const std::string& host, std::string_view path) override;
    bool IsInstalled(std::string_view package) const override;
    std::string Id() override;

private:
    LocalDialogs& dialogs_;
    Desktop& desktop_;
    // Set once at construction. IsInstalled looks for the exact name, so case counts.
    std::vector<std::string> installed_packages_;
};
