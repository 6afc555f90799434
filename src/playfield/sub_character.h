#pragma once

#include <optional>

#include "economy/money.h"
#include "playfield/cloud.h"
#include "playfield/figure.h"

/// A companion of the main character, who swings along at a cloud of its own. It is hidden until it is owned.
class SubCharacter {
public:
    /// The levels of one row of the wand shop.
    static constexpr int kLevelsPerWand = 3;

    explicit SubCharacter(int slot);
    virtual ~SubCharacter() = default;

    void Update(float seconds);

    void Show() { anim.active = true; }
    bool IsShown() const { return anim.active; }

    virtual void OnTouch();
    /// The moment its wand strikes.
    virtual void HitCloud();
    virtual void SetRod(int wand_level);
    virtual void SetCloneCount(int count);

    void StartFever();
    virtual void EndFever() { anim.fever = false; }

    /// What one of its clones earns with a hit.
    Money MPG;
    int Clone_Count = 1;

private:
    Figure anim;
    std::optional<Cloud> cloud_anim;
};

/// The cat has neither wand nor cloud: it runs errands instead.
class SubCharacterCat : public SubCharacter {
public:
    using SubCharacter::SubCharacter;

    void OnTouch() override {}
    void HitCloud() override {}
    void SetRod(int /*wand_level*/) override {}
    void SetCloneCount(int /*count*/) override {}
    void EndFever() override {}
};
