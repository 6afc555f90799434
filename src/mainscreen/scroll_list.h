#pragma once

#include <cstdint>
#include <vector>

/// Where a list stands that the player drags, flings or turns with the mouse wheel. Its owner calls MenuScroll once
/// a frame while it shows, and draws the rows that can be seen inside a gui::Group:
///
///     for (const int row : list.VisibleRows(count, kRowHeight, kPageContent.height)) {
///         const float y = list.RowTop(row, kRowHeight);
class ScrollList {
public:
    /// One frame of dragging or coasting between 0 and `bound`. With a positive bound the list stays at 0.
    void MenuScroll(float bound);

    /// The next MenuScroll brings an offset outside the bounds back in.
    void JumpTo(float offset) { scroll = before = offset; }
    void Stop();

    /// The rows of which anything lies in a view that high.
    std::vector<int> VisibleRows(int count, float row_height, float view_height) const;
    float RowTop(int row, float row_height) const { return scroll + static_cast<float>(row) * row_height; }

    /// The offset: 0 shows the top, and negative values show rows further down.
    float scroll = 0;
    /// The offset a frame earlier, while dragging.
    float before = 0;
    /// The last step of the drag, fading away.
    float speed = 0;
    /// The offset less the finger's y, which a drag keeps constant.
    float root = 0;

private:
    std::uint64_t dragging_press_ = 0;
};
