#pragma once

#include "services/local/local_dialogs.h"

/// Draws the stand-ins' dialogs and banners in the game's look, which the services do not know.
class ThemedDialogs : public LocalDialogs {
public:
    void OnGui() override;

private:
    void DrawDialog(const Dialog& dialog);
    void DrawBanner() const;
};
