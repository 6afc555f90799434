#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "economy/money.h"
#include "engine/component.h"

/// The plate at the top of the screen with the wallet, the money per second and per touch, and the touch bonus.
class NumberUI : public Component {
public:
    static inline NumberUI* Instance = nullptr;

    /// This preference is 1 for the short form of amounts; anything else means the long form.
    static constexpr std::string_view LongNumberUIKey = "LongNumberUI";

    NumberUI();
    ~NumberUI() override;

    void Start() override { UpdateNumberUI(); }
    void Update() override { UpdateNumberUI(); }

    void UpdateNumberUI();

    /// An amount in the chosen form. The long one keeps nine to twelve leading digits: "123,456,789만원".
    static std::string NumtoWonNumberUI(const Money& amount);

    /// The long form's ending for an amount of `length` digits. `length` becomes the number of digits to show.
    static std::string NumUI_GetUnit(int& length);

private:
    struct Plate;

    InstanceSlot<NumberUI> slot_{Instance, this};
    std::unique_ptr<Plate> plate_;
};
