#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/audio.h"
#include "engine/draw_list.h"

class Component;

/// The immediate GUI, drawn in front of all nodes. Component::OnGui describes the screen twice a frame: at the input
/// event controls answer, and at the paint event they are drawn.
///
///     gui::Group list({0, 240, 640, 762});
///     gui::Label({190, y + 20, 400, 50}, potion.name, kRowTitle);
///     if (gui::Button({410, y + 157, 210, 71}, "+1", kBuyButton)) BuyPotion(row);
///
/// A press reaches one control: the topmost enabled one that was painted under it. Pictures and labels don't block it.
namespace gui {

enum class Event { Input, Paint };

bool IsPainting();

struct ButtonStyle {
    Picture normal{};
    /// Without one the normal picture is darkened while it is held.
    Picture pressed{};
    /// Shown while a press that began on the button is held outside it. Without one, the normal picture.
    Picture hover{};
    TextStyle text{.align = kCentre};
    /// Played at the click.
    Sound sound{};

    ButtonStyle Sized(float size) const { return {normal, pressed, hover, text.Sized(size), sound}; }
};

struct FieldStyle {
    Picture backdrop{};
    TextStyle text{.align = kCentre};
};

// Controls. Rectangles are relative to the enclosing group.

void Label(Rect rect, std::string_view text, const TextStyle& style);
void Texture(Rect rect, const Picture& picture, Color tint = kWhite);

/// True once, at the input event of the release that ends a press on it. Within a group, a press that is dragged
/// belongs to the list and presses nothing.
bool Button(Rect rect, std::string_view text, const ButtonStyle& style);

/// Edits `text` once it has been tapped, which selects all of it. Returns whether the text changed.
bool TextField(Rect rect, std::string& text, const FieldStyle& style);

/// Takes the presses on `rect`, so that no control or node button under it gets them.
void Blocker(Rect rect);

/// Whether the current or last press began on a GUI control.
bool HasPress();

/// Whether an enabled control or blocker of the last paint lies at the point, so that a touch there is the GUI's
/// and does not reach what is drawn beneath it.
bool Covers(Vec2 point);

/// The screen rectangle of the text field that has the keyboard.
std::optional<Rect> FocusedField();

// Scopes. Each holds until the end of the block that names it, and they nest.

/// What the scopes change.
struct Context {
    Transform transform{};
    Rect clip = kScreen;
    Color tint = kWhite;
    int depth = 0;
    bool enabled = true;
    bool in_group = false;
};

class Scope {
public:
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

protected:
    Scope();
    ~Scope();

private:
    Context outer_;
};

/// Moves the origin to the rectangle's corner and clips to it.
struct Group : Scope {
    [[nodiscard]] explicit Group(Rect rect);
};

/// A group over content `content_height` high, shown from `offset` down, with a thin bar that tells how far.
/// It holds `offset` to the content; dragging it is the owner's business.
struct ScrollView : Group {
    [[nodiscard]] ScrollView(Rect rect, float& offset, float content_height, const Picture& bar, float bar_width);
};

/// Turns what is drawn clockwise about a pivot. The enclosing groups clip as before.
struct Rotation : Scope {
    [[nodiscard]] Rotation(float degrees, Vec2 pivot);
};

/// A lower depth lies on top; at equal depth, what is drawn later does. Each component begins at 0.
struct Depth : Scope {
    [[nodiscard]] explicit Depth(int depth);
};

struct Tint : Scope {
    [[nodiscard]] explicit Tint(Color tint);
};

/// Disabled controls look the same but take no press. An inner scope overrides an outer one either way.
struct Enabled : Scope {
    [[nodiscard]] explicit Enabled(bool enabled);
};

/// The stage's side of the GUI.
struct Driver {
    static void Reset();
    /// With an `input_taker`, only that component's controls can be pressed.
    static void BeginFrame(const Component* input_taker);
    static void BeginEvent(Event event);
    static void BeginComponent(const Component& component);
    static void EndFrame();
    static void Draw(DrawList& list);
};

}  // namespace gui
