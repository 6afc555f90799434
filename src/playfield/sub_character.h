#pragma once

#include <optional>

#include "economy/moneymanager.h"
#include "playfield/cloud.h"
#include "playfield/figure.h"

/// A companion of the main character, who swings along at a cloud of its own. It is hidden until it is owned.
class SubCharacter {
public:
    /// Its wand levels run through all the rows of the wand shop.
    static constexpr int kLevelsPerWand = Price_Node::kMaxWandLevel;
    static constexpr int kMaxWandLevel = kLevelsPerWand * moneymanager::kWandCount - 1;

    explicit SubCharacter(int slot);
    virtual ~SubCharacter() = default;

    void Update(float seconds);

    void SetShown(bool shown) { anim.active = shown; }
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
    Vec2 cloud_centre_;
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
