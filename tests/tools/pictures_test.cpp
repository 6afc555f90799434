// Compares the pictures that the build rendered.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/picture.h"

namespace {

/// The pictures `pattern` names for the numbers from `first` to `last`.
std::vector<Picture> Family(std::string_view pattern, int first, int last) {
    std::vector<Picture> family;
    for (int number = first; number <= last; ++number) family.emplace_back(fmt::format(fmt::runtime(pattern), number));
    return family;
}

/// Of the pixels that show in either image, the share in which an eye would see a difference.
double ShareThatDiffers(const Image& one, const Image& other) {
    constexpr int kVisibleStep = 24;
    int shown = 0, different = 0;
    for (int y = 0; y < one.Height(); ++y) {
        for (int x = 0; x < one.Width(); ++x) {
            const Pixel p = one.Get(x, y), q = other.Get(x, y);
            if (p.a < kVisibleStep && q.a < kVisibleStep) continue;
            ++shown;
            different += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b),
                                   std::abs(p.a - q.a)}) >= kVisibleStep;
        }
    }
    return shown == 0 ? 0 : static_cast<double>(different) / shown;
}

void ExpectAllDifferent(const std::vector<Picture>& family) {
    std::vector<Image> images;
    for (const Picture& picture : family) {
        images.push_back(picture.Pixels().Halved().Halved());
        ASSERT_GT(images.back().Width(), 0) << picture.Path() << " is missing";
    }
    for (std::size_t one = 0; one < family.size(); ++one) {
        for (std::size_t other = 0; other < one; ++other) {
            EXPECT_GT(ShareThatDiffers(images[one], images[other]), 0.1)
                << family[one].Path() << " looks like " << family[other].Path();
        }
    }
}

/// Whether a nearly opaque pixel lies on the outermost ring: there the canvas cuts a shape off.
bool CutOffAtAnEdge(const Image& image) {
    constexpr int kOpaque = 200;
    const int right = image.Width() - 1, bottom = image.Height() - 1;
    for (int x = 0; x <= right; ++x) {
        if (image.Get(x, 0).a >= kOpaque || image.Get(x, bottom).a >= kOpaque) return true;
    }
    for (int y = 0; y <= bottom; ++y) {
        if (image.Get(0, y).a >= kOpaque || image.Get(right, y).a >= kOpaque) return true;
    }
    return false;
}

TEST(Pictures, NoTwoOfAFamilyLookAlike) {
    ExpectAllDifferent(Family("Character/Rod/item_2_{}_0", 1, 98));
    ExpectAllDifferent(Family("UI/Menu1_Icon/item_1_{}", 1, 55));
    ExpectAllDifferent(Family("UI/Menu3_Icon/item_3_{}", 1, 14));
    ExpectAllDifferent(Family("Character/portrait_{}", 0, 9));
}

// Wands and their decorations are laid over each other, and potions over two others, so each must end inside its
// canvas.
TEST(Pictures, ItemsFitTheirCanvas) {
    std::vector<Picture> items = Family("Character/Rod/item_2_{}_0", 1, 98);
    for (auto family : {Family("Character/Rod/item_2_EX{}", 2, 9), Family("UI/Menu1_Icon/item_1_{}", 1, 55),
                        Family("UI/Menu3_Icon/item_3_{}", 1, 14)}) {
        items.insert(items.end(), family.begin(), family.end());
    }
    items.emplace_back("Character/Rod/item_2_EX");
    for (const Picture& item : items) {
        const Image pixels = item.Pixels();
        ASSERT_GT(pixels.Width(), 0) << item.Path() << " is missing";
        EXPECT_FALSE(CutOffAtAnEdge(pixels)) << item.Path() << " is cut off at an edge of its canvas";
    }
}

}  // namespace
