/*
 * Runs the immediate GUI on one shared state, which the controls, the scopes and the Driver all
 * use. At the paint event controls record where they lie and add their draw items. When a press
 * begins, BeginFrame looks for its control among those recorded at the last paint, and at the
 * following events each control asks on entering whether that press is its own. BeginEvent and
 * BeginComponent have to come before the controls, as they set the event, the owner and a fresh
 * context.
 */
#include "engine/gui.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/text_editor.h"
#include "engine/text_layout.h"

namespace gui {
namespace {

/// How far a finger may wander before its press is a drag.
constexpr float kDragDistance = 12;
constexpr float kCaptionMargin = 6;
constexpr Color kSelectionColor{0.55f, 0.8f, 1, 0.45f};

/// Controls have no names, so one is known again by who draws it and where.
struct Control {
    const Component* owner = nullptr;
    Rect rect{};
    Rect clip{};
    int depth = 0;
    bool in_group = false;

    bool IsHit(Vec2 point) const { return rect.Contains(point) && clip.Contains(point); }
    // The corner may move by up to kDragDistance, so a control in a list that scrolls a little
    // under the finger is still known.
    bool Resembles(const Control& other) const {
        return owner == other.owner && depth == other.depth &&
               (rect.Corner() - other.rect.Corner()).Length() <= kDragDistance &&
               (rect.Size() - other.rect.Size()).Length() < 1;
    }
};

struct Press {
    Control control;
    Vec2 start;
    /// How many controls just like it lie under it, and how many of them all this event has met.
    int twins_below = 0;
    int twins_met = 0;
    // Set by a click, by a drag or once the finger is gone. The press itself is kept for HasPress,
    // but no control matches it any more.
    bool over = false;
};

struct Focus {
    Control control;
    TextEditor editor{};
    // BeginEvent clears this at each paint and the field sets it again; if it doesn't, EndFrame
    // drops the focus.
    bool painted = true;
};

struct State {
    Event event = Event::Input;
    const Component* owner = nullptr;
    Context context;
    DrawList items;
    /// The enabled controls of the last paint event.
    std::vector<Control> controls;
    std::optional<Press> press;
    std::optional<Focus> focus;
} state;

// The caller fills in the picture or the text at once, because the next item may move the vector
// and end the reference.
DrawItem& AddItem(Rect rect, Color tint) {
    const Context& context = state.context;
    return state.items.emplace_back(Picture(), rect, context.transform, context.tint * tint,
                                    static_cast<float>(context.depth), context.clip);
}

void Fill(Rect rect, Color color) {
    static const Picture white = [] {
        Image image(1, 1);
        image.Set(0, 0, {255, 255, 255, 255});
        return Picture(image);
    }();
    Texture(rect, white, color);
}

// For a turned control this is the upright box around it, so its corners take presses too.
Control ControlAt(Rect rect) {
    const Context& context = state.context;
    return {state.owner, context.transform.Bounds(rect), context.clip, context.depth, context.in_group};
}

/// Enters a control into this event, and tells whether the press under way is its own.
bool Enter(const Control& control) {
    // A disabled control isn't recorded, so a press goes to what lies under it.
    if (!state.context.enabled) return false;
    if (IsPainting()) state.controls.push_back(control);
    auto& press = state.press;
    // Of two controls alike with the upper one pressed, twins_below is 1: the first to enter
    // compares 0 with 1 and fails, the second compares 1 with 1 and has the press. So controls
    // have to enter in the same order at every event.
    return press && !press->over && press->control.Resembles(control) && press->twins_met++ == press->twins_below;
}

/// True once for a press of this control that ends on it.
bool TakeClick(const Control& control) {
    // Reads state.press unchecked, so it may be asked only after Enter has returned true.
    if (!Input::Released() || IsPainting() || !control.IsHit(Input::Pointer())) return false;
    state.press->over = true;
    return true;
}

std::optional<Press> PressAt(Vec2 point, const Component* input_taker) {
    auto topmost = state.controls.end();
    for (auto control = state.controls.begin(); control != state.controls.end(); ++control) {
        if (!control->IsHit(point) || (input_taker && control->owner != input_taker)) continue;
        // At equal depth the later control wins, as it is drawn on top.
        if (topmost == state.controls.end() || control->depth <= topmost->depth) topmost = control;
    }
    if (topmost == state.controls.end()) return std::nullopt;
    // Counts just those recorded before the topmost one, which is the order in which Enter meets
    // them again.
    const auto twins =
        std::count_if(state.controls.begin(), topmost, [&](const Control& below) { return topmost->Resembles(below); });
    return Press{*topmost, point, static_cast<int>(twins)};
}

void PaintFieldContent(Rect rect, const std::string& text, const TextStyle& field_style, const TextEditor* editor) {
    const TextStyle style = field_style.Unwrapped().Verbatim();
    const std::string shown = editor ? text + editor->Composition() : text;
    // The selection and the caret are added before the label, so the text lies over them.
    if (editor) {
        const Rect block = LayOutText(shown, style, rect).block;
        const bool caret_shows = std::fmod(Time::RealNow(), 1.0) < 0.6;
        if (editor->AllSelected() && !shown.empty()) {
            Fill(block.Grown(3), kSelectionColor);
        } else if (caret_shows) {
            Fill({block.Right() + 2, block.y, 2, block.height}, style.color);
        }
    }
    Label(rect, shown, style);
}

}  // namespace

bool IsPainting() {
    return state.event == Event::Paint;
}

void Label(Rect rect, std::string_view text, const TextStyle& style) {
    if (!IsPainting() || text.empty()) return;
    DrawItem& item = AddItem(rect, kWhite);
    item.text = text;
    item.style = style;
}

void Texture(Rect rect, const Picture& picture, Color tint) {
    if (IsPainting() && picture) AddItem(rect, tint).picture = picture;
}

bool Button(Rect rect, std::string_view text, const ButtonStyle& style) {
    const Control control = ControlAt(rect);
    const bool has_press = Enter(control);
    if (has_press && TakeClick(control)) {
        style.sound.Play();
        return true;
    }
    if (!IsPainting()) return false;

    const bool held = has_press && Input::Held();
    const bool pressed = held && control.IsHit(Input::Pointer());
    // While held, the finger's place picks the picture: `pressed` inside, `hover` outside. If that
    // one is missing, the normal picture stands in, darkened only inside.
    const Picture& special = pressed ? style.pressed : style.hover;
    Texture(rect, held && special ? special : style.normal, pressed && !special ? kHeldTint : kWhite);
    // The caption sits 1 pixel high at rest and 1 low when pressed, so it moves by 2.
    Label(rect.Grown(-kCaptionMargin).Moved({0, pressed ? 1.f : -1.f}), text, style.text);
    return false;
}

bool TextField(Rect rect, std::string& text, const FieldStyle& style) {
    const Control control = ControlAt(rect);
    const bool has_press = Enter(control);
    auto& focus = state.focus;
    const bool focused = state.context.enabled && focus && focus->control.Resembles(control);

    if (IsPainting()) {
        if (focused) focus->painted = true;
        Texture(rect, style.backdrop);
        PaintFieldContent(rect.Grown(-2 * kCaptionMargin), text, style.text, focused ? &focus->editor : nullptr);
        return false;
    }

    const std::string before = text;
    if (focused) {
        for (const InputEvent& event : Input::Typing()) focus->editor.Apply(event, text);
        // A press anywhere commits, after this frame's typing has gone in. A press that isn't on
        // this field also takes its focus away.
        if (Input::Pressed()) {
            focus->editor.Commit(text);
            if (!has_press) focus.reset();
        }
    }
    // Focus comes with the release, and a tap on a field that already has it starts a new editor.
    if (has_press && TakeClick(control)) focus = Focus{control};
    return text != before;
}

void Blocker(Rect rect) {
    // Being entered is enough: the press lands here, and nobody takes its click.
    Enter(ControlAt(rect));
}

bool HasPress() {
    return state.press.has_value();
}

bool Covers(Vec2 point) {
    return std::ranges::any_of(state.controls, [point](const Control& control) { return control.IsHit(point); });
}

std::optional<Rect> FocusedField() {
    return state.focus ? std::optional(state.focus->control.rect) : std::nullopt;
}

Scope::Scope() : outer_(state.context) {}

Scope::~Scope() {
    state.context = outer_;
}

Group::Group(Rect rect) {
    Context& context = state.context;
    // Comes before the move of the origin, because `rect` is given in the outer coordinates.
    context.clip = context.clip.Intersection(context.transform.Bounds(rect));
    context.transform = context.transform.Then({.origin = rect.Corner()});
    context.in_group = true;
}

ScrollView::ScrollView(Rect rect, float& offset, float content_height, const Picture& bar, float bar_width)
    : Group(rect) {
    // The held value goes back to the caller. Content shorter than the view holds it at 0.
    offset = std::clamp(offset, 0.f, std::max(content_height - rect.height, 0.f));
    if (content_height > rect.height) {
        // A view 200 high over content 800 high gives 0.25: the bar is 50 high and, at offset 400,
        // begins at 100.
        const float shown_share = rect.height / content_height;
        Texture({rect.width - bar_width, offset * shown_share, bar_width, rect.height * shown_share}, bar);
    }
    // Moved after the bar is drawn, so the bar doesn't scroll with the content.
    state.context.transform = state.context.transform.Then({.origin = {0, -offset}});
}

Rotation::Rotation(float degrees, Vec2 pivot) {
    Transform& transform = state.context.transform;
    // Moves the pivot to the origin, turns, and moves it back, so the pivot stays in place and
    // coordinates inside remain those of the enclosing group.
    transform = transform.Then({.origin = pivot, .degrees = degrees}).Then({.origin = pivot * -1});
}

// Replaces the outer depth, whereas Tint multiplies with the outer tint.
Depth::Depth(int depth) {
    state.context.depth = depth;
}

Tint::Tint(Color tint) {
    state.context.tint = state.context.tint * tint;
}

Enabled::Enabled(bool enabled) {
    state.context.enabled = enabled;
}

void Driver::Reset() {
    state = {};
}

void Driver::BeginFrame(const Component* input_taker) {
    auto& press = state.press;
    // A press that hits no control clears the last one, so HasPress turns false.
    if (Input::Pressed()) press = PressAt(Input::Pointer(), input_taker);
    if (!press) return;
    // Outside a group a press may wander any distance. Within one, going too far ends it for good,
    // even if the finger comes back.
    const bool dragged = press->control.in_group && (Input::Pointer() - press->start).Length() > kDragDistance;
    // The frame of the release still counts as under way, since TakeClick needs it.
    if (dragged || !(Input::Held() || Input::Released())) press->over = true;
}

void Driver::BeginEvent(Event event) {
    state.event = event;
    if (state.press) state.press->twins_met = 0;
    // An input event leaves the items and controls of the last paint as they are, for Covers still
    // reads them.
    if (event != Event::Paint) return;
    state.items.clear();
    state.controls.clear();
    if (state.focus) state.focus->painted = false;
}

void Driver::BeginComponent(const Component& component) {
    state.owner = &component;
    state.context = {};
}

void Driver::EndFrame() {
    if (state.focus && !state.focus->painted) state.focus.reset();
}

void Driver::Draw(DrawList& list) {
    // AppendLayer takes its layer by value, so the items stay here until the next paint.
    AppendLayer(list, state.items);
}

}  // namespace gui
