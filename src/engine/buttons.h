#pragma once

#include <cstdint>

#include "engine/audio.h"
#include "engine/node.h"

/// The press-and-release behaviour of a button that is a node. A press reaches only the topmost shown and enabled
/// one under it, and none when a GUI control lies there.
class PressableNode {
public:
    PressableNode(const PressableNode&) = delete;
    PressableNode& operator=(const PressableNode&) = delete;

    /// For the owner to poll once a frame: true in the frame in which a press that began on the button ends on it.
    /// A button that is not polled ignores presses.
    bool isDown();

    /// Whether a press that began on the button is still held.
    bool isClicked() const;

    void SetButtonImg(Picture normal, Picture clicked);

    bool enabled = true;
    Picture click_img;
    /// Played at the press, unless it is no sound.
    Sound ButtonSound;

protected:
    PressableNode(Sprite& sprite, Picture clicked, Sound sound);
    ~PressableNode();

    /// Shows the pressed picture on the item that the sprite has just drawn.
    void ShowPress(DrawList& layer) const;

private:
    bool IsUnderPointer() const;
    bool IsTopmostUnderPointer() const;

    Sprite& sprite_;
    std::uint64_t press_number_ = 0;
};

/// The look and sound of a button.
struct ButtonFace {
    Picture normal{};
    /// Without one the normal picture is darkened while it is held.
    Picture pressed{};
    Sound sound{};
};

/// A button that fills a rectangle of its parent. A caption is a Text child, placed from the button's corner.
class UIButton : public ScreenPicture, public PressableNode {
public:
    UIButton(Node& parent, Rect rect, const ButtonFace& face)
        : ScreenPicture(parent, rect, face.normal), PressableNode(*this, face.pressed, face.sound) {}

protected:
    void Draw(DrawList& layer, const Placement& placement) const override;
};

/// A button that is a sprite. A caption is a Text child, placed from the button's pivot.
class UISpriteButton : public Sprite, public PressableNode {
public:
    UISpriteButton(Node& parent, const ButtonFace& face, Sprite::Options options)
        : Sprite(parent, face.normal, options), PressableNode(*this, face.pressed, face.sound) {}

protected:
    void Draw(DrawList& layer, const Placement& placement) const override;
};
