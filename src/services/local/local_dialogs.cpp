/*
 * Queues dialogs and banners and times them in real seconds. Only the front of each queue ages,
 * and Close restarts the age for the next dialog.
 */
#include "services/local/local_dialogs.h"

#include "engine/clock.h"
#include "engine/input.h"

void LocalDialogs::Show(Dialog dialog) {
    if (dialogs_.empty()) dialog_age_ = 0;
    dialogs_.push_back(std::move(dialog));
}

void LocalDialogs::Withdraw(std::string_view title) {
    std::erase_if(dialogs_, [&](const Dialog& dialog) { return dialog.title == title; });
}

void LocalDialogs::ShowBanner(std::string text) {
    banners_.push_back(std::move(text));
}

void LocalDialogs::Update() {
    if (!banners_.empty() && (banner_age_ += Time::RealDelta()) >= kBannerSeconds) {
        banners_.pop_front();
        banner_age_ = 0;
    }
    if (dialogs_.empty()) return;
    dialog_age_ += Time::RealDelta();
    const float seconds = dialogs_.front().seconds;
    if (Input::BackPressed() || (seconds > 0 && dialog_age_ >= seconds)) Close(false);
}

void LocalDialogs::Close(bool accepted) {
    // The callback is moved out before the pop destroys its dialog, and runs last, so it can call
    // Show itself.
    const auto on_closed = std::move(dialogs_.front().on_closed);
    dialogs_.pop_front();
    dialog_age_ = 0;
    if (on_closed) on_closed(accepted);
}
