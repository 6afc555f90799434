/*
 * Passes two requests to the device service and reports the outcome: the copy by an alert either
 * way, a missing package by a log line quoting at most 100 characters.
 */
#include "shell/android_manager.h"

#include "engine/log.h"
#include "services/services.h"

void AndroidManager::ExportString(const std::string& text) {
    const bool copied = Services::device->CopyToClipboard(text);
    Services::messenger->ShowAlertMessage(copied ? "복사되었습니다" : "복사하지 못했습니다.");
}

bool AndroidManager::CheckInstalledPackage(std::string_view packageName) {
    const bool installed = Services::device->IsInstalled(packageName);
    if (!installed) Log::Write("the package \"{:.100}\" is not installed", packageName);
    return installed;
}
