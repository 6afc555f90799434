#pragma once

#include <array>
#include <optional>

#include "bonusgames/minigames/minigame.h"

inline constexpr int kPlateCount = kBestLevelsCount;

/// A plate as seen from the side.
struct PlateSpan {
    float centre = 0;
    float length = 0;
};

/// Whether `plate` overhangs `below` by 3 pixels at most on either side.
bool IsStacked(PlateSpan plate, PlateSpan below);

/// Where the top of plate 0 to 9 comes to rest; 0 for any other.
float GetBuildFloorBottom(int plate);

/// Ten sliding plates are dropped onto each other, until one sticks out. It pays building levels.
class BuildGame : public Minigame {
public:
    explicit BuildGame(MinigameManager& frame);

    void Draw() override;
    std::string RewardPreview() const override;

private:
    Routine StartBuildGame();
    Routine Slide();
    Routine Fall();
    bool HasLandedWell() const;
    void Pay();
    void DrawPlates() const;

    // The plate that moves, or that failed.
    int build_now_index = -1;
    float build_now_length = 0;
    float build_now_centet = 0;
    float build_now_height = 0;
    bool isFail = false;
    /// Of the plates that are stacked.
    std::array<std::optional<float>, kPlateCount> builds_center;
};
