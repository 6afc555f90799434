#pragma once

class ingameUI;

/// What the video button of the normal or the VIP tab does: it offers a stored spin or, with none left, a video.
void OnVideoSpinButton(ingameUI& ui, bool vip_wheel);
