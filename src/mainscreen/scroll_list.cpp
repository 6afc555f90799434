#include "mainscreen/scroll_list.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/clock.h"
#include "engine/input.h"

namespace {

/// A fling repeats its last step this many times a second, and loses this share of it each frame.
constexpr float kCoastRate = 10;
constexpr float kFriction = 0.05f;

}  // namespace

void ScrollList::MenuScroll(float bound) {
    const auto move_to = [&](float offset) { scroll = std::clamp(offset, std::min(bound, 0.f), 0.f); };
    // A list that appears under a finger is taken hold of where it stands.
    const bool has_grip = dragging_press_ == Input::PressNumber();

    if (Input::Held() && !has_grip) {
        dragging_press_ = Input::PressNumber();
        before = scroll;
        root = scroll - Input::Pointer().y;
    } else if (Input::Held()) {
        before = scroll;
        move_to(root + Input::Pointer().y);
    } else if (Input::Released()) {
        speed = has_grip ? scroll - before : 0;
        move_to(scroll);
    } else {
        move_to(scroll + Time::Delta() * speed * kCoastRate + Input::WheelDistance());
        speed = Lerp(speed, 0, kFriction);
    }
}

void ScrollList::Stop() {
    speed = 0;
    before = scroll;
}

std::vector<int> ScrollList::VisibleRows(int count, float row_height, float view_height) const {
    const int first = std::clamp(static_cast<int>(std::floor(-scroll / row_height)), 0, count);
    const int end = std::clamp(static_cast<int>(std::ceil((view_height - scroll) / row_height)), first, count);
    std::vector<int> rows(static_cast<std::size_t>(end - first));
    std::iota(rows.begin(), rows.end(), first);
    return rows;
}
