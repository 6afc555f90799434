#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/picture.h"

/// The stand-ins' dialogs and banners, in front of the whole game. Dialogs show one at a time, in the order in
/// which they were asked for, and take all input meanwhile.
class LocalDialogs : public Component {
public:
    struct Dialog {
        std::string title{};
        std::string text{};
        Picture picture{};
        /// The caption of a second button beside "닫기".
        std::string accept{};
        /// When above 0, it closes by itself after that many seconds and shows how far it has run.
        float seconds = 0;
        /// Told whether the second button closed it.
        std::function<void(bool accepted)> on_closed{};
    };

    void Show(Dialog dialog);
    /// Removes the dialogs with this title, unanswered.
    void Withdraw(std::string_view title);

    /// A note at the top of the screen that goes away by itself and takes no input.
    void ShowBanner(std::string text);

    void Update() override;
    void OnGui() override = 0;
    bool TakesAllInput() const override { return !dialogs_.empty(); }

protected:
    static constexpr float kBannerSeconds = 4;

    void Close(bool accepted);

    std::deque<Dialog> dialogs_;
    float dialog_age_ = 0;
    std::deque<std::string> banners_;
    float banner_age_ = 0;
};
