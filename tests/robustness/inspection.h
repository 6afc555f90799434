#pragma once

#include <functional>
#include <string>
#include <vector>

// What the random player and the fuzz targets read from the game's own state.

/// Throws a PlayFailure when an amount or a count is not in normal form.
void ExpectNormalAmounts();

/// The game scene is loaded, has greeted the player, and nothing of its own covers the play field.
bool IsPlayFieldFree();

/// A page, or a state deep within a feature, that a thorough run of the random player gets to.
struct Place {
    std::string name;
    /// Only for the game scene.
    std::function<bool()> is_here;
};

const std::vector<Place>& Places();
