#include "engine/draw_list.h"

#include <algorithm>

void AppendLayer(DrawList& list, DrawList layer) {
    // The items are large, so small keys are sorted in their place.
    std::vector<std::pair<float, unsigned>> order;
    order.reserve(layer.size());
    for (unsigned i = 0; i < layer.size(); ++i) order.emplace_back(-layer[i].depth, i);
    std::sort(order.begin(), order.end());

    for (const auto& [nearness, index] : order) list.push_back(std::move(layer[index]));
}
