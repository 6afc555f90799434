#pragma once

#include <array>
#include <vector>

#include "engine/animation.h"
#include "playfield/money_object.h"

/// All the banknotes of the field, as one node. They are made once and used in a ring, so the oldest is taken for the
/// next drop wherever it is.
class Banknotes : public Node {
public:
    static constexpr int kCount = 1000;

    static constexpr float MoneySize_Normal = 1.3f;
    static constexpr float MoneySize_Big = 3;

    Banknotes() : Node(World()) {}

    /// Lets the next banknote fall from a random place under the cloud, at `speed_factor` times a random speed from
    /// `slowest` to `fastest`.
    struct Fall {
        float speed_factor = 1;
        float slowest = 0;
        float fastest = 0;
        bool automatic = true;
        float scale = MoneySize_Normal;
    };
    MoneyObject& Drop(const Picture& picture, const Fall& fall);

    /// Makes sparkles follow a banknote until it lands.
    void Gild(const MoneyObject& note);

    void Update(float seconds);

protected:
    void Draw(DrawList& layer, const Placement& placement) const override;

private:
    struct GoldEffect {
        Particles sparkles{World(), {.picture = "Field/sparkle_gold", .count = 7, .reach = 55, .size = 30}};
        const MoneyObject* note = nullptr;
    };

    std::array<MoneyObject, kCount> notes_;
    std::size_t moneyindex = 0;
    /// Those that fall or lie, so that the hidden ones cost nothing.
    std::vector<MoneyObject*> shown_;
    /// A ring too, with room for more gold than is ever in the air.
    std::array<GoldEffect, 12> gold_effect;
    std::size_t next_gilding_ = 0;
};
