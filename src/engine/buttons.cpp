/*
 * Turns pointer presses into clicks for buttons that are sprites. Polling isDown claims a press by
 * storing its number, and both the release and the held look compare against that number. All
 * buttons share one list, which is searched for the topmost under the pointer.
 */
#include "engine/buttons.h"

#include "engine/gui.h"
#include "engine/input.h"

namespace {

/// In the order in which they were made.
std::vector<const PressableNode*> all_buttons;

}  // namespace

PressableNode::PressableNode(Sprite& sprite, Picture clicked, Sound sound)
    : click_img(std::move(clicked)), ButtonSound(sound), sprite_(sprite) {
    all_buttons.push_back(this);
}

PressableNode::~PressableNode() {
    std::erase(all_buttons, this);
}

bool PressableNode::isDown() {
    if (Input::Pressed() && IsTopmostUnderPointer()) {
        press_number_ = Input::PressNumber();
        ButtonSound.Play();
    }
    // The release needs the button under the pointer but not topmost, and a press begun elsewhere
    // has another number.
    return Input::Released() && press_number_ == Input::PressNumber() && IsUnderPointer();
}

bool PressableNode::isClicked() const {
    return Input::Held() && press_number_ == Input::PressNumber();
}

void PressableNode::SetButtonImg(Picture normal, Picture clicked) {
    sprite_.picture = std::move(normal);
    click_img = std::move(clicked);
}

void PressableNode::ShowPress(DrawList& layer) const {
    if (!isClicked() || !sprite_.picture) return;
    // Changes the layer's last item, so the sprite's own Draw must come directly before.
    DrawItem& item = layer.back();
    if (click_img) {
        item.picture = click_img;
    } else {
        item.tint = item.tint * kHeldTint;
    }
}

bool PressableNode::IsUnderPointer() const {
    return enabled && kScreen.Contains(Input::Pointer()) && sprite_.IsHit(Input::Pointer());
}

bool PressableNode::IsTopmostUnderPointer() const {
    if (!IsUnderPointer() || gui::HasPress()) return false;
    const PressableNode* topmost = nullptr;
    for (const PressableNode* button : all_buttons) {
        // A later button takes over unless the current topmost is in front of it, so the newer one
        // wins a tie.
        if (button->IsUnderPointer() && !(topmost && topmost->sprite_.IsInFrontOf(button->sprite_))) topmost = button;
    }
    return topmost == this;
}

void UIButton::Draw(DrawList& layer, const Placement& placement) const {
    ScreenPicture::Draw(layer, placement);
    ShowPress(layer);
}

void UISpriteButton::Draw(DrawList& layer, const Placement& placement) const {
    Sprite::Draw(layer, placement);
    ShowPress(layer);
}
