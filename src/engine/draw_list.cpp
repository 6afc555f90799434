#include "engine/draw_list.h"

#include <algorithm>

DrawList RoomyDrawList() {
    constexpr std::size_t kBusiestScreen = 2048;
    DrawList list;
    list.reserve(kBusiestScreen);
    return list;
}

void AppendLayer(DrawList& list, DrawList layer) {
    // The items are large and neighbours often share a depth, so runs of them are sorted in their place.
    struct Run {
        float depth;
        std::uint32_t first;
    };
    std::vector<Run> runs;
    runs.reserve(layer.size());
    for (std::uint32_t i = 0; const DrawItem& item : layer) {
        if (runs.empty() || runs.back().depth != item.depth) runs.push_back({item.depth, i});
        ++i;
    }
    std::ranges::stable_sort(runs, std::greater(), &Run::depth);

    for (const auto [depth, first] : runs) {
        for (auto item = layer.begin() + first; item != layer.end() && item->depth == depth; ++item) {
            list.push_back(std::move(*item));
        }
    }
}
