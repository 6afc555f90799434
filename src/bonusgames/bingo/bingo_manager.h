#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"

/// Bingo beside the play field. Tapping brings pairs of number balls, which two fingers catch to mark the card;
/// the twentieth mark scores it.
class BingoManager : public Component {
public:
    BingoManager();
    ~BingoManager() override;

    void Update() override;

    /// Counts a hit of the main character towards the next pair of balls.
    void OnTouch();

    // The card.
    void Init();
    /// A text that is no valid card is logged, and a fresh card starts.
    void LoadData(std::string_view data);
    /// Empty while there is no card.
    static std::string GetSaveData();

    // The result screen.
    bool isOnUI() const { return isShow; }
    void SetMenu(bool show);
    void DrawGUI();

    static inline BingoManager* Instance = nullptr;

private:
    InstanceSlot<BingoManager> slot_{Instance, this};
    bool isShow = false;
};
