#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bonusgames/bingo/bingo_views.h"
#include "engine/component.h"

/// Bingo beside the play field. Tapping brings pairs of number balls, which two fingers catch to mark the card;
/// the twentieth mark scores it.
class BingoManager : public Component {
public:
    static inline BingoManager* Instance = nullptr;

    BingoManager();

    void Update() override;

    /// Counts a hit of the main character towards the next pair of balls.
    void OnTouch();

    // The card.
    void Init() { Play(BingoCard::Shuffled()); }
    /// A text that is no valid card is logged, and a fresh card starts.
    void LoadData(std::string_view data);
    /// Empty while there is no card.
    static std::string GetSaveData();

    // The result screen.
    bool isOnUI() const { return isShow; }
    void SetMenu(bool show);
    void DrawGUI();

private:
    void Play(const BingoCard& card);
    void SetNextAppear();
    void ShowBalls();
    void MarkCaughtBalls();
    void SetReward(const BingoCard& finished);

    InstanceSlot<BingoManager> slot_{Instance, this};
    std::optional<BingoCard> card_;
    BingoCardView card_view_;

    TwoFingerCatch balls_;
    BingoBall AppearObject;
    BingoBall AppearObject2;
    /// The numbers of the pair that is shown, or will be next.
    int next_appear_index = -1;
    int next_appear_index2 = -1;
    /// The hits since the pair was chosen, and how many it takes to appear.
    int touch_conter = 0;
    int appear_toucn_count = -1;

    bool isShow = false;
    BingoCard scored_card_;
    std::string Result_Label;
};
