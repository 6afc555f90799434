#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/date_time.h"

/// What the save chooser shows and compares of one source. Reading one changes nothing.
struct SavePreview {
    enum Line { Wallet, PerSecond, PerTouch, Deposit, Gems, SaveTime, kLineCount };

    static SavePreview OfLocalFiles();
    static SavePreview OfMessengerData();

    /// Fills the amounts from an economy record. Throws RecordError for a damaged one.
    void LoadData(std::string_view record);
    /// Takes the time from a play-statistics record, if it has a readable one.
    void LoadSaveTime(std::string_view record);

    /// The source holds a save, readable or not.
    bool exists = false;
    /// Shown in place of the lines unless it is empty: there is no save, or none that could be previewed.
    std::string notice = "저장된 정보가 없습니다.";
    std::array<std::string, kLineCount> lines{};

    /// Without a time a save counts as the oldest.
    DateTime save_time{};
    std::string jam = "0";
};

/// What a press on a source leads to.
struct SaveChoice {
    static SaveChoice OfLocal(const SavePreview& local, const SavePreview& messenger);
    static SaveChoice OfServer();
    static SaveChoice OfMessenger(const SavePreview& local, const SavePreview& messenger);

    /// The next LogoScene::DataLoadState.
    int source = 0;
    std::string_view warning{};
    /// A warning without a button closes only by another choice.
    bool has_button = true;
};
