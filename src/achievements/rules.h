#pragma once

#include <memory>

#include "achievements/ability_manager.h"

/// The achievement of a catalogue row, with the rule of its family.
std::unique_ptr<AbilityManager::Ability> MakeAbility(const CatalogueRow& row);
