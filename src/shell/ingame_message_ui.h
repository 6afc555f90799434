#pragma once

#include <string>

#include "engine/component.h"
#include "engine/picture.h"

class ingameUI;

/// The floating message of the game screen: a short text with an optional icon that rises through the screen,
/// lingering in the middle.
class IngameMessageUI : public Component {
public:
    static inline IngameMessageUI* Instance = nullptr;

    void Load() override;
    void OnGui() override;

    /// Starts the rise over. A size of -1 is the icon's own.
    void SetMessage(std::string message, Picture img = {}, bool isError = false, float width = -1, float height = -1);
    /// Hides the message at once.
    void ClearUI();

    ingameUI* UI = nullptr;
    std::string MessageText;
    Picture MessageImg;

private:
    bool IsFever() const;

    /// How far it has risen: 0.5 at the bottom of the screen, 1.5 at its top, and hidden from 2 on.
    float MessageBox = 3;
    float img_width = -1;
    float img_height = -1;
    InstanceSlot<IngameMessageUI> slot_{Instance, this};
};
