#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <numbers>
#include <optional>
#include <random>

#include "engine/blend.h"
#include "engine/bounded_cache.h"
#include "engine/canvas.h"
#include "engine/changes.h"
#include "engine/coverage.h"
#include "engine/gui.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/screen_rate.h"
#include "engine/strokes.h"
#include "engine/text_layout.h"
#include "stage_fixture.h"

namespace {

constexpr Pixel kRedPixel{255, 0, 0, 255};
constexpr Pixel kBluePixel{0, 0, 255, 255};

/// A surface of that size in ARGB8888, the renderer's own pixels.
SdlSurface ArgbSurface(int width, int height) {
    return SdlSurface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

/// Puts the Screen's size back, as it was when this was made, for a test that draws on a Screen of another size.
struct ScreenSizeKept {
    ~ScreenSizeKept() {
        Screen::width = width;
        Screen::height = height;
    }
    int width = Screen::width, height = Screen::height;
};

class DrawingTest : public StageTest {
protected:
    /// Red in its upper half and blue in its lower.
    static Picture Flag() {
        Image image(40, 40);
        for (int i = 0; i < 1600; ++i) image.Set(i % 40, i / 40, i / 40 < 20 ? kBluePixel : kRedPixel);
        return Picture(image);
    }

    void Shoot() {
        Frames();
        shot_ = CaptureScreen();
    }

    /// "red", "blue" or "neither", for a screen pixel counted from the top.
    std::string At(int x, int y) const {
        const Pixel pixel = shot_.Get(x, shot_.Height() - 1 - y);
        return pixel.r > 240 && pixel.b < 15 ? "red" : pixel.b > 240 && pixel.r < 15 ? "blue" : "neither";
    }

    /// Small tiles of `back` all over the Screen, which what lies in front of them may leave out block by block, as a
    /// whole row of them rarely is.
    static DrawList Tiles(const Picture& back) {
        DrawList list;
        for (float y = -10; y < kScreen.height; y += 20) {
            for (float x = -10; x < kScreen.width; x += 20) list.emplace_back(back, Rect{x, y, 24, 24});
        }
        return list;
    }

    /// Of the list drawn whole, once its pictures are known, how many pixels of the column, which a pixel of the
    /// surround lies either side of, show neither red nor blue nor a blend of both, as where they were left out.
    static int LeftOut(const DrawList& list) {
        Canvas canvas;
        canvas.Paint(list);
        canvas.Forget();
        const Image drawn = canvas.Draw(list);
        int left_out = 0;
        for (int y = 0; y < drawn.Height(); ++y) {
            for (int x = 1; x + 1 < drawn.Width(); ++x) left_out += drawn.Get(x, y).r + drawn.Get(x, y).b < 200;
        }
        return left_out;
    }

    Image shot_;

private:
    ScreenSizeKept screen_size_;
};

TEST_F(DrawingTest, ARotatedDrawTurnsAboutItsPivotAndIsClippedByItsGroup) {
    const Picture flag = Flag();
    actor.on_gui = [&] {
        const gui::Group group({100, 100, 200, 200});
        const gui::Rotation turn(90, {100, 100});
        gui::Texture({80, -100, 40, 400}, flag);
    };
    Shoot();
    EXPECT_EQ(At(290, 200), "red");
    EXPECT_EQ(At(110, 200), "blue");
    for (const auto& [x, y] : {std::pair{310, 200}, {90, 200}, {200, 120}, {200, 280}}) EXPECT_EQ(At(x, y), "neither");
}

TEST_F(DrawingTest, LayersDepthsParentsAndBothTintConventions) {
    const Picture flag = Flag();
    Node parent(Node::World(), {.position = {100, 100}});
    const Sprite near(parent, flag, {.pivot = kTopLeft, .depth = -1});
    Sprite far(parent, flag, {.position = {0, 20}, .pivot = kTopLeft});
    ScreenPicture overlay(Node::Overlay(), {100, 140, 40, 80}, flag);
    overlay.depth = 1000;
    Shoot();
    EXPECT_EQ(At(120, 130), "blue");
    EXPECT_EQ(At(120, 150), "red");

    parent.active = false;
    overlay.color = {0.25f, 0.25f, 0.25f, 0.5f};
    Shoot();
    EXPECT_EQ(At(120, 130), "neither");
    EXPECT_NEAR(shot_.Get(120, 1135 - 150).r, 128, 3);
}

TEST_F(DrawingTest, GlyphsLandInTheBoxThatTheLayoutReports) {
    const TextStyle style{.size = 60, .color = kRed, .align = kCentre};
    const Text text(Node::Overlay(), {0, 0, 640, 200}, "구름 凸 똠 jÅ", style);
    Shoot();
    std::optional<Rect> drawn;
    for (int i = 0; i < 640 * 200; ++i) {
        const Rect pixel{static_cast<float>(i % 640), std::floor(static_cast<float>(i) / 640), 1, 1};
        if (At(i % 640, i / 640) == "red") drawn = drawn ? drawn->Union(pixel) : pixel;
    }
    const Rect ink = LayOutText(text.text, style, {0, 0, 640, 200}).ink;
    EXPECT_LT((drawn.value().Corner() - ink.Corner()).Length(), 3.5f);
    EXPECT_LT((drawn.value().Size() - ink.Size()).Length(), 5);
}

TEST_F(DrawingTest, AMissingPictureIsReportedOnceAndCaseDoesNotMatter) {
    EXPECT_EQ(Picture("ui/PANEL").Size(), Picture("UI/panel").Size());
    EXPECT_GT(Picture("ui/PANEL").Border(), 0);
    const Sprite sprite(Node::World(), "No/such");
    Shoot();
    Shoot();
    EXPECT_THAT(Log::Faults(), testing::ElementsAre("missing picture No/such"));
}

/// Half-transparent noise, so that any pixel drawn another way shows.
Picture Noise(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto byte = [&] { return static_cast<std::uint8_t>(random() % 256); };
            image.Set(x, y, {byte(), byte(), byte(), static_cast<std::uint8_t>(y < height / 2 ? 255 : byte())});
        }
    }
    return Picture(image);
}

TEST_F(DrawingTest, DrawingOnlyWhatChangedGivesThePixelsOfDrawingItAll) {
    const Picture still = Noise(60, 40, 1), moving = Noise(30, 30, 2), solid = Flag(), gone = Noise(50, 50, 3);
    Canvas changes;
    Canvas whole;
    for (int frame = 0; frame < 8; ++frame) {
        const auto step = static_cast<float>(frame);
        DrawList list;
        // Kept turned from the third frame on, small and large, and kept scaled.
        list.emplace_back(still, Rect{20, 30, 60, 40}, Transform{.origin = {150, 100}, .degrees = 17.3f});
        list.emplace_back(still, Rect{-100, -70, 200, 140}, Transform{.origin = {400, 250}, .degrees = -23.3f});
        list.emplace_back(still, Rect{480, 30, 90, 60});
        // Scaled, and cut by its group, so never kept: SDL scales it whole, and an opaque picture slides over it.
        list.emplace_back(still, Rect{100, 300, 130, 90}, Transform{}, kWhite, 0, Rect{110, 310, 100, 100});
        list.emplace_back(solid, Rect{90 + 6 * step, 330, 40, 40});
        list.emplace_back(moving, Rect{400 - 9 * step, 500 + 4 * step, 30, 30},
                          Transform{.origin = {}, .degrees = 11 * step});
        if (frame < 3) list.emplace_back(gone, Rect{200, 600, 50, 50});
        list.emplace_back(still, Rect{420, 620, 120, 80}, Transform{}, kWhite.WithAlpha(0.2f + 0.1f * step));
        DrawItem text(Picture(), Rect{40, 800, 500, 80});
        text.text = "구름 마법봉";
        list.push_back(text);

        const Image drawn = changes.Draw(list);
        whole.Forget();
        const Image expected = whole.Draw(list);
        ASSERT_TRUE(std::equal(drawn.Memory().begin(), drawn.Memory().end(), expected.Memory().begin(),
                               [](Pixel a, Pixel b) { return a.r == b.r && a.g == b.g && a.b == b.b; }))
            << "frame " << frame;
    }
}

TEST_F(DrawingTest, CopiesScaledForOneFrameThatOverfillTheirRoomAreAllDrawnInOrder) {
    // Each shown at a new size in every frame, so scaled anew: twenty of them take far more than the room that such
    // copies have, which must then be emptied on the way.
    std::vector<Picture> pictures;
    for (unsigned i = 0; i < 20; ++i) pictures.push_back(Noise(100, 80, 10 + i));
    Canvas sparing;
    Canvas plain(true);
    for (int frame = 0; frame < 2; ++frame) {
        DrawList list;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const float step = static_cast<float>(i), grown = static_cast<float>(frame) * 7;
            list.emplace_back(pictures[i], Rect{10 + 12 * step, 20 + 30 * step, 400 + grown, 300 + grown});
        }
        const Image drawn = sparing.Draw(list);
        const Image expected = plain.Draw(list);
        ASSERT_TRUE(std::equal(drawn.Memory().begin(), drawn.Memory().end(), expected.Memory().begin(),
                               [](Pixel a, Pixel b) { return a.r == b.r && a.g == b.g && a.b == b.b; }))
            << "frame " << frame;
    }
}

TEST_F(DrawingTest, AScaledPictureThatReachesPastTheScreenOrIsCutByItsGroupIsScaledAsSdlScalesIt) {
    // SDL scales all of a picture that reaches past the screen and then cuts it to its group, but of one inside the
    // screen only the part that its group lets through, sampled anew. At new places and sizes in every frame, so that
    // none is kept; some wholly off the screen or outside their group.
    const Picture noise = Noise(90, 70, 5);
    std::mt19937 random(7);
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    Canvas sparing;
    Canvas plain(true);
    for (int frame = 0; frame < 3; ++frame) {
        DrawList list;
        for (int i = 0; i < 60; ++i) {
            const Rect box{between(-300, 800), between(-300, 1300), between(10, 300), between(10, 300)};
            const Rect clip = i % 4 == 0 ? kScreen
                                         : Rect{box.x + between(-30, box.width), box.y + between(-30, box.height),
                                                between(5, 300), between(5, 300)};
            const Color tint = i % 3 == 0 ? kWhite : Color{1, between(0, 1), between(0, 1), between(0.2f, 1)};
            list.emplace_back(noise, box, Transform{}, tint, 0, clip);
        }
        const Image drawn = sparing.Draw(list);
        const Image expected = plain.Draw(list);
        ASSERT_TRUE(std::equal(drawn.Memory().begin(), drawn.Memory().end(), expected.Memory().begin(),
                               [](Pixel a, Pixel b) { return a.r == b.r && a.g == b.g && a.b == b.b; }))
            << "frame " << frame;
    }
}

/// A renderer that draws on a surface of its own, as a window's does, which may be taller than the Screen.
struct OwnSurface {
    OwnSurface(int height, Renderer::Way way)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, Screen::width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SdlRenderer(SDL_CreateSoftwareRenderer(surface.get())), way) {}

    void Draw(const DrawList& list, int top) {
        renderer.Draw(list, top, surface.get());
        SDL_RenderFlush(renderer.Target());
    }

    SdlSurface surface;
    Renderer renderer;
};

/// How many pixels of two surfaces of one size differ in colour.
int Differing(const SDL_Surface& one, const SDL_Surface& other) {
    int differing = 0;
    for (int y = 0; y < one.h; ++y) {
        for (int x = 0; x < one.w; ++x) {
            const auto at = [&](const SDL_Surface& pixels) {
                return reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(pixels.pixels) +
                                                       y * pixels.pitch)[x] &
                       0xFFFFFF;
            };
            differing += at(one) != at(other);
        }
    }
    return differing;
}

TEST_F(DrawingTest, APictureKeptScaledPastTheScreenIsScaledAsSdlScalesItOnATallerSurface) {
    // Past the Screen's top and bottom but on the surface, under the whole Screen as its clip, SDL cuts a picture to
    // the Screen and samples the part that shows anew; the copy kept scaled from the second frame on must do the same.
    // At this size the Screen's column is the whole Screen, to the pixel.
    Screen::width = 576;
    Screen::height = 1024;
    const Picture noise = Noise(90, 70, 5);
    for (const float y : {-30.f, 1000.f}) {
        OwnSurface sparing(Screen::height + 100, Renderer::Way::kSparing);
        OwnSurface plain(Screen::height + 100, Renderer::Way::kPlain);
        DrawList list;
        list.emplace_back(noise, Rect{100.3f, y, 123.4f, 157.7f});
        for (int frame = 0; frame < 3; ++frame) {
            sparing.renderer.Forget();
            sparing.Draw(list, 50);
            plain.Draw(list, 50);
            EXPECT_EQ(Differing(*sparing.surface, *plain.surface), 0) << y << " down, frame " << frame;
        }
    }
}

TEST_F(DrawingTest, AMagnifiedPictureThatItsGroupCutsToLessThanASourcePixelHidesNothing) {
    // Four pixels shown 600 wide, of which the group lets through a strip of 12, less than half a source pixel: SDL
    // draws nothing of it, so the large turned picture behind must show there.
    Image red(40, 40), blue(4, 4);
    for (int i = 0; i < 40 * 40; ++i) red.Set(i % 40, i / 40, kRedPixel);
    for (int i = 0; i < 4 * 4; ++i) blue.Set(i % 4, i / 4, kBluePixel);
    DrawList list;
    list.emplace_back(Picture(red), Rect{-700, -700, 1400, 1400}, Transform{.origin = kScreen.Centre(), .degrees = 10});
    list.emplace_back(Picture(blue), Rect{20, 200, 600, 600}, Transform{}, kWhite, 0, Rect{300, 300, 12, 200});
    Canvas canvas;
    canvas.Paint(list);
    canvas.Forget();
    shot_ = canvas.Draw(list);
    const Rect strip = ScreenRateUI::mRect({300, 300, 12, 200});
    int shown = 0, inside = 0;
    for (int y = static_cast<int>(strip.y) + 1; y < static_cast<int>(strip.Bottom()) - 1; ++y) {
        for (int x = static_cast<int>(strip.x) + 1; x < static_cast<int>(strip.Right()) - 1; ++x) {
            shown += At(x, y) == "red";
            ++inside;
        }
    }
    EXPECT_EQ(shown, inside);
}

TEST_F(DrawingTest, APictureTooLargeToScaleInMemoryIsDrawnWholeWhereItChanges) {
    // At 2304 × 4096 a picture scaled to fill most of the screen has more pixels than a copy scaled for one frame may
    // have, so SDL scales it; where only what changed is drawn, SDL must not sample it anew for each changed part.
    Screen::width = 2304;
    Screen::height = 4096;
    const Picture noise = Noise(90, 70, 5);
    Image red(8, 8);
    for (int i = 0; i < 8 * 8; ++i) red.Set(i % 8, i / 8, kRedPixel);
    OwnSurface sparing(Screen::height, Renderer::Way::kSparing);
    OwnSurface plain(Screen::height, Renderer::Way::kPlain);
    for (int frame = 0; frame < 3; ++frame) {
        DrawList list;
        list.emplace_back(noise, Rect{3, 3, 633, 1129}, Transform{}, kWhite, 0, Rect{5, 5, 620, 1120});
        list.emplace_back(Picture(red), Rect{100.f + 37.f * static_cast<float>(frame), 300, 50, 50}, Transform{},
                          kWhite.WithAlpha(0.5f));
        sparing.Draw(list, 0);
        plain.Draw(list, 0);
        EXPECT_EQ(Differing(*sparing.surface, *plain.surface), 0) << "frame " << frame;
    }
}

TEST_F(DrawingTest, ATurnedPictureKeepsItsSizeWhereverItLands) {
    // A box 41.5 wide, whose edges would round to 41 pixels apart at some places and to 42 at others.
    Image red(40, 40);
    for (int i = 0; i < 40 * 40; ++i) red.Set(i % 40, i / 40, kRedPixel);
    const Picture box(red);
    for (const bool plain : {true, false}) {
        std::optional<int> reds;
        for (float offset = 0; offset < 1; offset += 0.125f) {
            DrawList list;
            list.emplace_back(box, Rect{-20.75f, -20.75f, 41.5f, 41.5f},
                              Transform{.origin = {200 + offset, 300 + offset}, .degrees = 20});
            Canvas canvas(plain);
            const Image drawn = canvas.Draw(list);
            const int shown = static_cast<int>(
                std::ranges::count_if(drawn.Memory(), [](Pixel pixel) { return pixel.r > 128 && pixel.b < 128; }));
            if (!reds) reds = shown;
            EXPECT_EQ(shown, *reds) << (plain ? "plain, " : "") << offset << " across and down";
        }
    }
}

TEST_F(DrawingTest, AKeptTurnedCopyHoldsOnlyWhatHasInkAndLandsWhereThePictureTurnedAnewDoes) {
    // A small opaque square in a large clear picture, as a banknote is in its own, turned at its own size: kept from
    // the second frame on, when it is wanted in two running. Off the middle, so that its margins differ each way.
    Image image(100, 100);
    for (int y = 50; y < 70; ++y) {
        for (int x = 15; x < 35; ++x) image.Set(x, y, kRedPixel);
    }
    const Picture square(image);
    DrawList list;
    list.emplace_back(square, Rect{-50, -50, 100, 100}, Transform{.origin = {200, 300}, .degrees = 30});
    Canvas canvas;
    const Image turned_anew = canvas.Draw(list);
    EXPECT_EQ(canvas.CopiesHeld(), 0u);
    canvas.Draw(list);
    canvas.Forget();
    // Blended from the copy, the square's rim is rounded once more than where it is turned straight onto the screen.
    const Image kept = canvas.Draw(list);
    for (std::size_t i = 0; i < kept.Memory().size(); ++i) {
        const Pixel ours = kept.Memory()[i], anew = turned_anew.Memory()[i];
        ASSERT_LE(std::max({std::abs(ours.r - anew.r), std::abs(ours.g - anew.g), std::abs(ours.b - anew.b)}), 2) << i;
    }
    // The square turned reaches 28 pixels across, blending and all; the picture's turned box, 140.
    EXPECT_GE(canvas.CopiesHeld(), 4u * 28 * 28);
    EXPECT_LT(canvas.CopiesHeld(), 4u * 32 * 32);
}

TEST_F(DrawingTest, APictureKeptAtOneSizeAndShownAtAnotherIsNotDecodedAgain) {
    int paints = 0;
    const Picture breathing({300, 300}, [&] {
        ++paints;
        return Image(300, 300);
    });
    // Pictures shown once, more than the caches hold, which must give way first; the last as the copy is kept.
    std::vector<Picture> once;
    for (int i = 0; i < 9; ++i) once.emplace_back(Image(1500, 1500));
    Canvas canvas;
    for (int frame = 0; frame < 4; ++frame) {
        DrawList list;
        if (frame == 0) {
            for (int i = 0; i < 8; ++i) list.emplace_back(once[static_cast<std::size_t>(i)], Rect{0, 0, 1500, 1500});
        }
        if (frame == 2) list.emplace_back(once.back(), Rect{0, 0, 1500, 1500});
        // Kept at the first size from the third frame on, and then shown at another.
        list.emplace_back(breathing, frame < 3 ? Rect{100, 100, 290, 290} : Rect{100, 100, 310, 310});
        canvas.Paint(list);
    }
    EXPECT_EQ(paints, 1);
}

TEST_F(DrawingTest, WhatATurnedOpaquePictureHidesIsLeftOutOnlyWhereItLands) {
    Image red(200, 100), blue(40, 40);
    for (int i = 0; i < 200 * 100; ++i) red.Set(i % 200, i / 200, kRedPixel);
    for (int i = 0; i < 40 * 40; ++i) blue.Set(i % 40, i / 40, kBluePixel);
    const Picture front(red), back(blue);
    for (const float degrees : {30.f, -30.f, 75.f, 150.f}) {
        DrawList list = Tiles(back);
        list.emplace_back(front, Rect{-200, -100, 400, 200}, Transform{.origin = kScreen.Centre(), .degrees = degrees});
        EXPECT_EQ(LeftOut(list), 0) << degrees << " degrees";
    }
}

TEST_F(DrawingTest, WhatAPictureHidesUnderItsOutlineIsLeftOutOnlyWhereItIsOpaqueUprightOrTurned) {
    // Opaque under a wavy outline, as a hill's top is, and clear above it: no one box holds the opaque part. A picture
    // must be this large for its outline to count.
    Image hill(400, 256), blue(40, 40);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 400; ++x) {
            const bool under =
                y > 80 + 50 * std::sin(static_cast<float>(x) / 34) + 20 * std::cos(static_cast<float>(x) / 10);
            hill.Set(x, y, under ? kRedPixel : Pixel{0, 0, 0, 0});
        }
    }
    for (int i = 0; i < 40 * 40; ++i) blue.Set(i % 40, i / 40, kBluePixel);
    const Picture front(hill), back(blue);
    for (const Rect box : {Rect{20, 300, 400, 200}, Rect{-30.5f, 410.25f, 700, 230}, Rect{55.7f, 120.3f, 230, 310}}) {
        DrawList list = Tiles(back);
        list.emplace_back(front, box);
        EXPECT_EQ(LeftOut(list), 0) << box.x << ", " << box.y;
    }
    for (const float degrees : {4.f, -12.5f, 40.f, 172.f}) {
        DrawList list = Tiles(back);
        list.emplace_back(front, Rect{-200, -128, 400, 256},
                          Transform{.origin = kScreen.Centre() + Vec2{0.3f, -0.6f}, .degrees = degrees});
        EXPECT_EQ(LeftOut(list), 0) << degrees << " degrees";
    }
}

TEST_F(DrawingTest, ALargeTurnedPictureIsLeftOutOnlyWhereWhatLiesInFrontCoversIt) {
    Image red(40, 40), blue(100, 100);
    for (int i = 0; i < 40 * 40; ++i) red.Set(i % 40, i / 40, kRedPixel);
    for (int i = 0; i < 100 * 100; ++i) blue.Set(i % 100, i / 100, kBluePixel);
    const Picture front(red), back(blue);
    DrawList list;
    list.emplace_back(back, Rect{-300, -300, 600, 600}, Transform{.origin = kScreen.Centre(), .degrees = 25});
    // Tiles that cover blocks only in part at their edges, a pixel or two apart.
    for (float y = kScreen.Centre().y - 150; y < kScreen.Centre().y + 150; y += 31.3f) {
        for (float x = kScreen.Centre().x - 150; x < kScreen.Centre().x + 150; x += 37.7f) {
            list.emplace_back(front, Rect{x, y, 35.9f, 29.6f});
        }
    }
    Canvas sparing;
    Canvas plain(true);
    sparing.Paint(list);
    sparing.Forget();
    const Image drawn = sparing.Draw(list);
    const Image expected = plain.Draw(list);
    // Well inside the turned picture both are wholly red or wholly blue, pixel by pixel.
    int differing = 0;
    const int middle_x = drawn.Width() / 2, middle_y = drawn.Height() / 2;
    for (int y = middle_y - 180; y < middle_y + 180; ++y) {
        for (int x = middle_x - 180; x < middle_x + 180; ++x) {
            const Pixel a = drawn.Get(x, y), b = expected.Get(x, y);
            differing += a.r != b.r || a.g != b.g || a.b != b.b;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(Changes, ABlockHasChangedWhereWhatIsDrawnOverItOrItsOrderHas) {
    // Rows of blocks of many lengths and places, so that each block is summed both four at a time and one at a time.
    constexpr int kWidth = 8 * 61, kHeight = 8 * 3;
    using Drawing = std::function<void(Changes&)>;
    const auto blocks_changed = [](const Drawing& before, const Drawing& now) {
        Changes changes;
        for (const Drawing* draw : {&before, &now}) {
            changes.Begin(kWidth, kHeight);
            (*draw)(changes);
            changes.Compare();
        }
        std::vector<SDL_Rect> parts;
        changes.Within({0, 0, kWidth, kHeight}, parts);
        int changed = 0;
        for (const SDL_Rect& part : parts) changed += part.w / 8 * (part.h / 8);
        return changed;
    };
    constexpr std::uint64_t kOne = 0x9E3779B97F4A7C15, kOther = 0xC2B2AE3D27D4EB4F;
    for (const int split : {1, 2, 3, 5, 6, 9, 30, 57}) {
        const auto whole = [](Changes& changes) {
            changes.Add({0, 0, kWidth, kHeight}, kOne);
            changes.Add({0, 0, kWidth, kHeight}, kOther);
        };
        // The same, each row in two parts.
        const auto in_parts = [split](Changes& changes) {
            for (const std::uint64_t drawn : {kOne, kOther}) {
                changes.Add({0, 0, 8 * split, kHeight}, drawn);
                changes.Add({8 * split, 0, kWidth - 8 * split, kHeight}, drawn);
            }
        };
        // The other way round, from the split on.
        const auto swapped = [split](Changes& changes) {
            changes.Add({0, 0, 8 * split, kHeight}, kOne);
            changes.Add({0, 0, 8 * split, kHeight}, kOther);
            changes.Add({8 * split, 0, kWidth - 8 * split, kHeight}, kOther);
            changes.Add({8 * split, 0, kWidth - 8 * split, kHeight}, kOne);
        };
        EXPECT_EQ(blocks_changed(whole, in_parts), 0) << split;
        EXPECT_EQ(blocks_changed(in_parts, whole), 0) << split;
        EXPECT_EQ(blocks_changed(whole, swapped), (61 - split) * 3) << split;
    }
}

TEST(Coverage, ATurnedBoxCoversTheBlocksWhollyInsideItAndInsideTheClip) {
    constexpr int kWidth = 301, kHeight = 205, kBlock = 8;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> place(-40, 340), reach(1, 120), turn(-180, 180);
    for (int round = 0; round < 300; ++round) {
        Coverage coverage;
        coverage.Reset(kWidth, kHeight);
        const Coverage::TurnedBox box{.centre_x = place(random),
                                      .centre_y = place(random),
                                      .left = -reach(random),
                                      .right = reach(random),
                                      .top = -reach(random),
                                      .bottom = reach(random),
                                      .degrees = round % 10 == 0 ? 90.0 * (round / 10 % 4) : turn(random)};
        const SDL_Rect clip{static_cast<int>(place(random)) - 100, static_cast<int>(place(random)) - 100, 300, 250};
        coverage.Cover(box, clip);
        // The box's corners turned clockwise about its centre; a point lies inside where it lies on the inner side of
        // each edge, by `slack` at least.
        const double radians = box.degrees * std::numbers::pi / 180, cos = std::cos(radians), sin = std::sin(radians);
        std::array<std::pair<double, double>, 4> corners;
        const std::array<std::pair<double, double>, 4> own{
            {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}};
        for (std::size_t i = 0; i < 4; ++i) {
            const auto [x, y] = own[i];
            corners[i] = {box.centre_x + x * cos - y * sin, box.centre_y + x * sin + y * cos};
        }
        const auto inside = [&](double x, double y, double slack) {
            for (std::size_t i = 0; i < 4; ++i) {
                const auto [x0, y0] = corners[i];
                const auto [x1, y1] = corners[(i + 1) % 4];
                const double length = std::hypot(x1 - x0, y1 - y0);
                if (((x1 - x0) * (y - y0) - (y1 - y0) * (x - x0)) / length < slack) return false;
            }
            return true;
        };
        for (int top = 0; top < kHeight; top += kBlock) {
            for (int left = 0; left < kWidth; left += kBlock) {
                const int right = std::min(left + kBlock, kWidth), bottom = std::min(top + kBlock, kHeight);
                const SDL_Rect block{left, top, right - left, bottom - top};
                const bool covered = coverage.Uncovered(block).count == 0;
                const bool in_clip =
                    left >= clip.x && top >= clip.y && right <= clip.x + clip.w && bottom <= clip.y + clip.h;
                const auto all_corners = [&](double slack) {
                    return inside(left, top, slack) && inside(right, top, slack) && inside(left, bottom, slack) &&
                           inside(right, bottom, slack);
                };
                if (covered) {
                    EXPECT_TRUE(in_clip && all_corners(-1e-6)) << "round " << round << " block " << left << ", " << top;
                } else {
                    EXPECT_FALSE(in_clip && all_corners(1e-6)) << "round " << round << " block " << left << ", " << top;
                }
            }
        }
    }
}

TEST(TextLayout, WrapsBetweenWordsThenShrinksThenClips) {
    const TextStyle style{.size = 20};
    const TextLayout wrapped = LayOutText("가나 다라마", style, {0, 0, 80, 100});
    EXPECT_EQ(wrapped.size, 20);
    EXPECT_EQ(wrapped.glyphs.at(2).pen.x, 0);
    EXPECT_GT(wrapped.glyphs.at(2).pen.y, wrapped.glyphs.at(1).pen.y);

    const TextLayout shrunk = LayOutText("가나 다라마", style.Unwrapped(), {0, 0, 80, 100});
    EXPECT_LE(shrunk.ink.Right(), 80);
    EXPECT_FALSE(shrunk.overflows);
    EXPECT_TRUE(LayOutText("가나 다라마", style.Unwrapped(), {0, 0, 20, 100}).overflows);

    EXPECT_EQ(LayOutText("a\tb", style, kScreen).glyphs.at(1).pen.x, 40);
}

TEST(TextLayout, ColourTagsRecolourUnlessMalformedOrSwitchedOff) {
    const std::string tagged = "a<color=#ff0000ff>b</color>c";
    const auto glyphs = LayOutText(tagged, {}, kScreen).glyphs;
    ASSERT_EQ(glyphs.size(), 3);
    EXPECT_EQ(glyphs[1].color, kRed);
    EXPECT_EQ(glyphs[2].color, kWhite);
    EXPECT_EQ(ReadableText(tagged, TextStyle().Verbatim()), tagged);
    for (const std::string malformed : {"<color=#ff0000", "<color=#ff>", "<color=#gg0000>"}) {
        EXPECT_EQ(ReadableText(malformed, {}), malformed);
    }
}

TEST(Image, SurvivesPngAndRefusesGarbageAndBombs) {
    Image image(3, 2);
    image.Set(0, 0, kRedPixel);
    image.Set(2, 1, {1, 2, 3, 4});
    image.Set(3, 0, kBluePixel);
    std::string png = image.EncodePng();
    EXPECT_EQ(Image::Decode(png), image);
    EXPECT_EQ(image.Memory()[3], kRedPixel);

    EXPECT_FALSE(Image::Decode(png.substr(0, 30)));
    EXPECT_FALSE(Image::Decode("<html>"));
    png[17] = 1;
    EXPECT_FALSE(Image::Decode(png));
}

TEST(ScreenRate, CentresANineBySixteenColumn) {
    const ScreenSizeKept screen_size;
    struct Case {
        int width, height;
        float sx, sy;
        Rect column;
        int font_20, font_50;
    };
    for (const Case& screen : {Case{720, 1280, 1.125f, 1.1267606f, {0, 0, 720, 1280}, 22, 56},
                               Case{800, 1280, 1.125f, 1.1267606f, {40, 0, 720, 1280}, 22, 56},
                               Case{1080, 1920, 1.6875f, 1.6901408f, {0, 0, 1080, 1920}, 33, 84},
                               Case{1536, 2048, 1.8f, 1.8028169f, {192, 0, 1152, 2048}, 36, 90},
                               Case{1440, 2960, 2.6015625f, 2.6056337f, {-112.5, 0, 1665, 2960}, 52, 130}}) {
        Screen::width = screen.width;
        Screen::height = screen.height;
        EXPECT_FLOAT_EQ(ScreenRateUI::GetX(1), screen.sx);
        EXPECT_FLOAT_EQ(ScreenRateUI::GetY(1), screen.sy);
        const Rect column = ScreenRateUI::mRect(kScreen);
        EXPECT_EQ(column.Corner(), screen.column.Corner());
        EXPECT_LT((column.Size() - screen.column.Size()).Length(), 0.001f);
        EXPECT_EQ(ScreenRateUI::mRectInGroup(kScreen).Corner(), Vec2());
        EXPECT_EQ(ScreenRateText::FontSize(20), screen.font_20);
        EXPECT_EQ(ScreenRateText::FontSize(50), screen.font_50);
        EXPECT_LT((ScreenRateUI::ToReference(column.Centre()) - kScreen.Centre()).Length(), 0.001f);
    }
    Screen::width = 800;
    Screen::height = 1280;
    const Rect middle = ScreenRateUI::mRect({320, 568, 10, 10});
    EXPECT_EQ(middle.Corner(), (Vec2{400, 640}));
    EXPECT_FLOAT_EQ(middle.width, 11.25f);
    EXPECT_FLOAT_EQ(middle.height, 11.267606f);

    const Vec3 top_left = SpriteObject::GetPosition(0, 0, 0);
    EXPECT_FLOAT_EQ(top_left.x, -5.625f);
    EXPECT_FLOAT_EQ(top_left.y, 10);
    const Vec3 corner = SpriteObject::GetPosition(640, 1136, 3);
    EXPECT_FLOAT_EQ(corner.x, 5.625f);
    EXPECT_FLOAT_EQ(corner.y, -10);
    EXPECT_EQ(corner.z, 3);
    EXPECT_LT((SpriteObject::ToReference(corner) - kScreen.Size()).Length(), 0.001f);
    const Vec3 scale = SpriteObject::GetScale(512, 568);
    EXPECT_FLOAT_EQ(scale.x, 9);
    EXPECT_FLOAT_EQ(scale.y, 568 / 56.88889f);
}

TEST(ScreenRate, AnOffsetOfMinusOneKeepsTheFontSize) {
    Text text(Node::Overlay(), {0, 0, 100, 40}, "1", {.size = 30});
    text.SetOffset({10, 20});
    EXPECT_EQ(text.ScreenPosition(), (Vec2{60, 40}));
    EXPECT_EQ(text.style.size, 30);
    text.SetOffset({0, 0}, 45);
    EXPECT_EQ(text.style.size, 45);
}

TEST(BoundedCache, DropsWhatWasNotUsedForTheLongestButNothingOfTheLastFrame) {
    struct Value {
        std::size_t Cost() const { return 10; }
    };
    BoundedCache<Value> cache(20);
    std::string made;
    for (const std::string frame : {"a", "b", "a", "c", "a", "b", "xyz", "xyz"}) {
        for (const char key : frame) cache.Get(key, [&] { return made += key, Value(); });
        cache.EndFrame();
    }
    EXPECT_EQ(made, "abcbxyz");
}

}  // namespace

TEST(BlendTinted, SumsAsSdlDoesToTheLastBit) {
    // In SDL's ARGB8888, and in its ABGR8888 with the tint's red and blue swapped, as a text is painted.
    for (const auto& [format, swapped] : {std::pair{SDL_PIXELFORMAT_ARGB8888, false}, {SDL_PIXELFORMAT_RGBA32, true}}) {
        const auto surface = [format = format] {
            return SdlSurface(SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, format));
        };
        std::mt19937 random(7);
        const auto fill = [&](SDL_Surface& pixels) {
            for (int i = 0; i < pixels.w * pixels.h; ++i) static_cast<Uint32*>(pixels.pixels)[i] = random();
        };
        const SDL_Rect clip{6, 3, 50, 40};
        for (const SDL_Color tint :
             {SDL_Color{255, 255, 255, 128}, {250, 13, 99, 255}, {0, 128, 255, 7}, {1, 2, 3, 0}}) {
            const SdlSurface source = surface(), ours = surface(), theirs = surface();
            fill(*source);
            fill(*ours);
            SDL_SetSurfaceBlendMode(ours.get(), SDL_BLENDMODE_NONE);
            SDL_BlitSurface(ours.get(), nullptr, theirs.get(), nullptr);  // Both targets start alike.
            BlendTinted(*source, {4, 6, 41, 30}, *ours, {-2, 20}, clip,
                        swapped ? SDL_Color{tint.b, tint.g, tint.r, tint.a} : tint);

            SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_BLEND);
            SDL_SetSurfaceColorMod(source.get(), tint.r, tint.g, tint.b);
            SDL_SetSurfaceAlphaMod(source.get(), tint.a);
            SDL_SetClipRect(theirs.get(), &clip);
            SDL_Rect from{4, 6, 41, 30}, to{-2, 20, 41, 30};
            SDL_BlitSurface(source.get(), &from, theirs.get(), &to);
            EXPECT_EQ(std::memcmp(ours->pixels, theirs->pixels, 64 * 48 * 4), 0) << int{tint.a} << " " << swapped;
        }
    }
}

TEST(BlendUntinted, SumsAsSdlDoesToTheLastBit) {
    for (const auto format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGBA32}) {
        const auto surface = [format] { return SdlSurface(SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, format)); };
        std::mt19937 random(11);
        const SdlSurface source = surface(), ours = surface(), theirs = surface();
        for (int i = 0; i < 64 * 48; ++i) {
            // Runs of clear, opaque and partly clear pixels, which the quick way takes apart, across groups of four.
            const Uint32 colour = random() & 0xFFFFFF, kind = static_cast<Uint32>(i / 5 % 4);
            const Uint32 opacity = kind == 0 ? 0 : kind == 1 ? 255 : random() & 255;
            static_cast<Uint32*>(source->pixels)[i] = opacity << 24 | colour;
            static_cast<Uint32*>(ours->pixels)[i] = random();
        }
        SDL_SetSurfaceBlendMode(ours.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(ours.get(), nullptr, theirs.get(), nullptr);
        const SDL_Rect clip{3, 2, 57, 43};
        BlendUntinted(*source, {4, 6, 53, 39}, *ours, {-2, 5}, clip);

        SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_BLEND);
        SDL_SetClipRect(theirs.get(), &clip);
        SDL_Rect from{4, 6, 53, 39}, to{-2, 5, 53, 39};
        SDL_BlitSurface(source.get(), &from, theirs.get(), &to);
        EXPECT_EQ(std::memcmp(ours->pixels, theirs->pixels, 64 * 48 * 4), 0) << format;
    }
}

TEST(BlendRowsOfOneColour, SumsAsTheBlendOfEachPixelDoes) {
    const auto surface = [] {
        return SdlSurface(SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888));
    };
    std::mt19937 random(13);
    const SdlSurface source = surface(), under = surface();
    for (int y = 0; y < 48; ++y) {
        // Clear, opaque and partly clear rows.
        const Uint32 colour = random() & 0xFFFFFF, kind = static_cast<Uint32>(y % 4);
        const Uint32 opacity = kind == 0 ? 0 : kind == 1 ? 255 : random() & 255;
        std::fill_n(static_cast<Uint32*>(source->pixels) + y * 64, 64, opacity << 24 | colour);
    }
    for (int i = 0; i < 64 * 48; ++i) static_cast<Uint32*>(under->pixels)[i] = random();
    const SDL_Rect from{4, 6, 53, 39}, clip{3, 2, 57, 43};
    for (const std::optional<SDL_Color> tint :
         {std::optional<SDL_Color>{}, std::optional(SDL_Color{255, 255, 255, 255}),
          std::optional(SDL_Color{200, 90, 255, 255}), std::optional(SDL_Color{255, 255, 255, 130}),
          std::optional(SDL_Color{17, 240, 99, 201})}) {
        const SdlSurface ours = surface(), each = surface();
        std::memcpy(ours->pixels, under->pixels, 64 * 48 * 4);
        std::memcpy(each->pixels, under->pixels, 64 * 48 * 4);
        BlendRowsOfOneColour(*source, from, *ours, {-2, 5}, clip, tint);
        tint ? BlendTinted(*source, from, *each, {-2, 5}, clip, *tint)
             : BlendUntinted(*source, from, *each, {-2, 5}, clip);
        EXPECT_EQ(std::memcmp(ours->pixels, each->pixels, 64 * 48 * 4), 0) << (tint ? int{tint->a} : -1);
    }
}

TEST(ScaleSmoothly, SumsAsSdlDoesToTheLastBit) {
    std::mt19937 random(7);
    const auto below = [&](int most) { return 1 + static_cast<int>(random() % static_cast<unsigned>(most)); };
    // Shrunk and grown each way, from one pixel up, from a part of the picture or all of it, and a long row.
    for (int round = 0; round < 400; ++round) {
        int width = below(40), height = below(40), wide = below(60), high = below(60);
        if (round % 10 == 0) width = below(1200), wide = below(1200), height = below(3);
        const SdlSurface source(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        for (int i = 0; i < width * height; ++i) static_cast<Uint32*>(source->pixels)[i] = random();
        const int left = below(width) - 1, top = below(height) - 1;
        SDL_Rect from{left, top, below(width - left), below(height - top)};
        if (round % 3 == 0) from = {0, 0, width, height};
        const auto scaled = [&] {
            return SdlSurface(SDL_CreateRGBSurfaceWithFormat(0, wide, high, 32, SDL_PIXELFORMAT_ARGB8888));
        };
        const SdlSurface ours = scaled(), theirs = scaled();
        ASSERT_TRUE(ScaleSmoothly(*source, from, *ours));
        ASSERT_EQ(SDL_SoftStretchLinear(source.get(), &from, theirs.get(), nullptr), 0);
        ASSERT_EQ(std::memcmp(ours->pixels, theirs->pixels, static_cast<std::size_t>(wide * high * 4)), 0)
            << from.w << " x " << from.h << " to " << wide << " x " << high;
        // Only a part, which may reach past the copy: the same pixels there, and the rest left as they were.
        const SDL_Rect only{below(wide + 4) - 3, below(high + 4) - 3, below(wide), below(high)};
        const SdlSurface part = scaled();
        constexpr Uint32 kUntouched = 0x12345678;
        SDL_FillRect(part.get(), nullptr, kUntouched);
        ASSERT_TRUE(ScaleSmoothly(*source, from, *part, only));
        for (int i = 0; i < wide * high; ++i) {
            const SDL_Point at{i % wide, i / wide};
            const Uint32 expected = SDL_PointInRect(&at, &only) ? static_cast<Uint32*>(theirs->pixels)[i] : kUntouched;
            ASSERT_EQ(static_cast<Uint32*>(part->pixels)[i], expected)
                << at.x << ", " << at.y << " of " << wide << " x " << high << " with " << only.w << " x " << only.h;
        }
    }
    // Shrunk so far that the place past the last pixel's lies beyond 31 bits.
    for (const SDL_Point size : {SDL_Point{30000, 1}, SDL_Point{1, 30000}}) {
        const SdlSurface source(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888));
        for (int i = 0; i < size.x * size.y; ++i) static_cast<Uint32*>(source->pixels)[i] = random();
        const SdlSurface ours(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
        const SdlSurface theirs(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
        const SDL_Rect all{0, 0, size.x, size.y};
        ASSERT_TRUE(ScaleSmoothly(*source, all, *ours));
        ASSERT_EQ(SDL_SoftStretchLinear(source.get(), &all, theirs.get(), nullptr), 0);
        EXPECT_EQ(*static_cast<Uint32*>(ours->pixels), *static_cast<Uint32*>(theirs->pixels));
    }
}

TEST(Strokes, DrawnInTwoBandsAtOnceGiveThePixelsOfDrawingEachInTurn) {
    constexpr int kWidth = 320, kHeight = 480;
    std::mt19937 random(5);
    const auto fill = [&](SDL_Surface& pixels) {
        for (int i = 0; i < pixels.w * pixels.h; ++i) static_cast<Uint32*>(pixels.pixels)[i] = random();
    };
    const SdlSurface source = ArgbSurface(200, 150), ours = ArgbSurface(kWidth, kHeight),
                     theirs = ArgbSurface(kWidth, kHeight);
    fill(*source);
    fill(*ours);
    std::memcpy(theirs->pixels, ours->pixels, kWidth * kHeight * 4);
    const SdlSurface scaled = ArgbSurface(130, 97), scaled_too = ArgbSurface(130, 97);
    const SDL_Rect whole{0, 0, kWidth, kHeight}, all{0, 0, 200, 150}, lower{0, 200, kWidth, 280};
    const Uint32 colour = 0xFF336699;
    // Each the last thing drawn over the one before, in its turn.
    const auto mark = [](SDL_Surface& target) {
        const SDL_Rect spot{140, 230, 40, 40};
        SDL_FillRect(&target, &spot, 0x80FF0000);
    };

    // Enough to share, and all across the rows where the work is parted.
    Strokes strokes;
    strokes.Fill({0, 150, kWidth, 120}, colour);
    strokes.Copy(*source, all, {10, 170}, whole);
    strokes.Blend(*source, all, {100, 200}, lower);
    strokes.Then([&] { mark(*ours); });
    strokes.Tint(*source, {20, 10, 150, 120}, {50, 220}, whole, {200, 100, 50, 128});
    strokes.Turn(*source, all, {40, 160, 250, 190}, 33.3, SDL_FLIP_HORIZONTAL, whole, {255, 255, 255, 255});
    strokes.Stretch(*source, all, *scaled);
    strokes.Blend(*scaled, {0, 0, 130, 97}, {150, 230}, whole);
    // Reaching past the source, which only what lies inside it is drawn from, in either band.
    strokes.Blend(*source, {-10, 20, 230, 190}, {0, 180}, whole);
    strokes.Draw(*ours);

    const SDL_Rect filled{0, 150, kWidth, 120};
    SDL_FillRect(theirs.get(), &filled, colour);
    CopyPixels(*source, all, *theirs, {10, 170}, whole);
    BlendUntinted(*source, all, *theirs, {100, 200}, lower);
    mark(*theirs);
    BlendTinted(*source, {20, 10, 150, 120}, *theirs, {50, 220}, whole, {200, 100, 50, 128});
    BlendTurned(*source, all, {40, 160, 250, 190}, 33.3, SDL_FLIP_HORIZONTAL, *theirs, whole, {255, 255, 255, 255});
    SDL_SoftStretchLinear(source.get(), &all, scaled_too.get(), nullptr);
    BlendUntinted(*scaled_too, {0, 0, 130, 97}, *theirs, {150, 230}, whole);
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_BLEND);
    SDL_Rect past{-10, 20, 230, 190}, landing{0, 180, 230, 190};
    SDL_BlitSurface(source.get(), &past, theirs.get(), &landing);
    EXPECT_EQ(std::memcmp(ours->pixels, theirs->pixels, kWidth * kHeight * 4), 0);
}

namespace {

/// BlendTurned as it was first written, a pixel at a time and each row walked from the picture's left edge, for the
/// quicker one to match to the last bit.
namespace slow {

std::uint32_t Div255(std::uint32_t value) {
    return (value + 1 + (value >> 8)) >> 8;
}

/// Bytes in memory: blue, green, red, opacity.
void BlendPixel(const std::uint8_t* source, std::uint8_t* target, SDL_Color tint) {
    const std::uint32_t tints[3] = {tint.b, tint.g, tint.r};
    const std::uint32_t opacity = Div255(source[3] * std::uint32_t{tint.a}), clear = 255 - opacity;
    for (int channel = 0; channel < 3; ++channel) {
        target[channel] = static_cast<std::uint8_t>(Div255(Div255(source[channel] * tints[channel]) * opacity) +
                                                    Div255(clear * target[channel]));
    }
    target[3] = static_cast<std::uint8_t>(opacity + Div255(clear * target[3]));
}

/// Each channel `share` / 256 of the way from one pixel to another, rounded down.
std::uint32_t Between(std::uint32_t from, std::uint32_t to, std::uint32_t share) {
    std::uint32_t between = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t one = (from >> shift) & 255, other = (to >> shift) & 255;
        between |= ((one * (256 - share) + other * share) >> 8) << shift;
    }
    return between;
}

void BlendTurned(SDL_Surface& source, const SDL_Rect& from, const SDL_Rect& to, double degrees, int flip,
                 SDL_Surface& target, const SDL_Rect& clip, SDL_Color tint) {
    if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return;
    const double radians = degrees * std::numbers::pi / 180;
    const double cos = std::cos(radians), sin = std::sin(radians);
    const double centre_x = to.x + to.w / 2.0, centre_y = to.y + to.h / 2.0;
    const double reach = std::abs(to.w * cos) / 2 + std::abs(to.h * sin) / 2 + 1;
    const double reach_down = std::abs(to.w * sin) / 2 + std::abs(to.h * cos) / 2 + 1;
    const SDL_Rect bounds{static_cast<int>(std::floor(centre_x - reach)),
                          static_cast<int>(std::floor(centre_y - reach_down)), static_cast<int>(2 * reach) + 2,
                          static_cast<int>(2 * reach_down) + 2};
    const SDL_Rect whole{0, 0, target.w, target.h};
    SDL_Rect area{};
    if (!SDL_IntersectRect(&bounds, &clip, &area) || !SDL_IntersectRect(&area, &whole, &area)) return;

    constexpr double kUnit = 65536;
    const double across = static_cast<double>(from.w) / to.w, down = static_cast<double>(from.h) / to.h;
    const double mirror_x = (flip & SDL_FLIP_HORIZONTAL) ? -1 : 1, mirror_y = (flip & SDL_FLIP_VERTICAL) ? -1 : 1;
    const auto step_x = std::llround(mirror_x * cos * across * kUnit);
    const auto step_y = std::llround(-mirror_y * sin * down * kUnit);
    const std::int64_t lowest = -kUnit / 2, right_end = std::llround((from.w - 0.5) * kUnit),
                       bottom_end = std::llround((from.h - 0.5) * kUnit);
    const auto texel = [&](int x, int y) {
        return static_cast<const std::uint32_t*>(
            source.pixels)[(from.y + std::clamp(y, 0, from.h - 1)) * source.pitch / 4 + from.x +
                           std::clamp(x, 0, from.w - 1)];
    };
    for (int y = area.y; y < area.y + area.h; ++y) {
        const double dx = bounds.x + 0.5 - centre_x, dy = y + 0.5 - centre_y;
        std::int64_t source_x = std::llround(((mirror_x * (dx * cos + dy * sin) + to.w / 2.0) * across - 0.5) * kUnit);
        std::int64_t source_y = std::llround(((mirror_y * (dy * cos - dx * sin) + to.h / 2.0) * down - 0.5) * kUnit);
        source_x += step_x * (area.x - bounds.x);
        source_y += step_y * (area.x - bounds.x);
        for (int x = area.x; x < area.x + area.w; ++x, source_x += step_x, source_y += step_y) {
            std::uint32_t sampled = 0;
            if (source_x >= lowest && source_y >= lowest && source_x <= right_end && source_y <= bottom_end) {
                const auto left = static_cast<int>(source_x >> 16), top = static_cast<int>(source_y >> 16);
                const auto right_share = static_cast<std::uint32_t>((source_x >> 8) & 255);
                const auto lower_share = static_cast<std::uint32_t>((source_y >> 8) & 255);
                sampled = Between(Between(texel(left, top), texel(left + 1, top), right_share),
                                  Between(texel(left, top + 1), texel(left + 1, top + 1), right_share), lower_share);
            }
            BlendPixel(reinterpret_cast<const std::uint8_t*>(&sampled),
                       static_cast<std::uint8_t*>(target.pixels) + y * target.pitch + 4 * x, tint);
        }
    }
}

}  // namespace slow

}  // namespace

TEST(BlendTurned, SamplesAndBlendsAsTheSlowWayUnderAnyClipAndACopyTurnedFirstDoToTheLastBit) {
    constexpr int kSide = 64, kTargetWidth = 96, kTargetHeight = 80;
    // Noise, with a clear band across it, an opaque band down it and a clear one-pixel frame about the part drawn.
    std::mt19937 random(11);
    const SdlSurface source = ArgbSurface(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            Uint32 pixel = random();
            if (y >= 20 && y < 34) pixel &= 0x00FFFFFF;
            if (x >= 40 && x < 50) pixel |= 0xFF000000;
            if (x == 1 || y == 1 || x == 62 || y == 62) pixel = 0;
            static_cast<Uint32*>(source->pixels)[y * kSide + x] = pixel;
        }
    }
    const SDL_Rect part{2, 2, 60, 60}, screen{0, 0, kTargetWidth, kTargetHeight};
    struct Case {
        SDL_Rect from, to;
        double degrees;
        int flip;
        SDL_Rect clip;
        SDL_Color tint;
    };
    constexpr SDL_Color kWhite{255, 255, 255, 255};
    const Case cases[] = {
        {part, {18, 10, 60, 60}, 30, SDL_FLIP_NONE, screen, kWhite},
        {part, {18, 10, 60, 60}, 137.5, SDL_FLIP_NONE, screen, {250, 13, 99, 255}},
        {part, {10, 4, 75, 70}, -61.25, SDL_FLIP_HORIZONTAL, screen, {255, 255, 255, 128}},
        {part, {30, 20, 37, 41}, 89.9, SDL_FLIP_VERTICAL, screen, kWhite},
        {part, {30, 20, 33, 29}, 270.3, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL, screen, {0, 128, 255, 7}},
        {part, {-2, -10, 150, 120}, 12, SDL_FLIP_NONE, screen, kWhite},
        {part, {50, 44, 70, 66}, 200, SDL_FLIP_NONE, {20, 30, 55, 37}, {90, 200, 255, 200}},
        {part, {-40, 30, 80, 90}, 45, SDL_FLIP_HORIZONTAL, {5, 0, 80, 70}, kWhite},
        {part, {20, 20, 60, 60}, 0, SDL_FLIP_NONE, screen, {255, 255, 255, 254}},
        {part, {20, 20, 60, 60}, 90, SDL_FLIP_NONE, screen, kWhite},
        {{0, 0, kSide, kSide}, {16, 8, 64, 64}, 3.5, SDL_FLIP_NONE, screen, kWhite},
        {{5, 7, 1, 9}, {40, 30, 6, 27}, 20, SDL_FLIP_NONE, screen, kWhite},
        {part, {18, 10, 60, 60}, 30, SDL_FLIP_NONE, screen, {1, 2, 3, 0}},
    };
    // Each case as the slow way draws it, drawn the quick way; where `inked` is given, told what of the source has ink.
    const auto expect_the_slow_way = [&](const SDL_Rect* inked) {
        for (const Case& each : cases) {
            const SdlSurface ours = ArgbSurface(kTargetWidth, kTargetHeight),
                             slow = ArgbSurface(kTargetWidth, kTargetHeight);
            const SdlSurface later = ArgbSurface(kTargetWidth, kTargetHeight);
            const SdlSurface turned = ArgbSurface(kTargetWidth, kTargetHeight);
            for (int i = 0; i < kTargetWidth * kTargetHeight; ++i) static_cast<Uint32*>(ours->pixels)[i] = random();
            std::memcpy(slow->pixels, ours->pixels, kTargetWidth * kTargetHeight * 4);
            std::memcpy(later->pixels, ours->pixels, kTargetWidth * kTargetHeight * 4);
            BlendTurned(*source, each.from, each.to, each.degrees, each.flip, *ours, each.clip, each.tint, inked);
            slow::BlendTurned(*source, each.from, each.to, each.degrees, each.flip, *slow, each.clip, each.tint);
            EXPECT_EQ(std::memcmp(ours->pixels, slow->pixels, kTargetWidth * kTargetHeight * 4), 0) << each.degrees;

            // Drawn in two parts, each under its own clip, as where only what changed is drawn; and not told that the
            // source may have opaque pixels, which are then blended as any other.
            const SdlSurface halves = ArgbSurface(kTargetWidth, kTargetHeight);
            std::memcpy(halves->pixels, later->pixels, kTargetWidth * kTargetHeight * 4);
            for (const SDL_Rect& half :
                 {SDL_Rect{0, 0, 37, kTargetHeight}, SDL_Rect{37, 0, kTargetWidth - 37, kTargetHeight}}) {
                SDL_Rect clip{};
                if (SDL_IntersectRect(&each.clip, &half, &clip)) {
                    BlendTurned(*source, each.from, each.to, each.degrees, each.flip, *halves, clip, each.tint, inked,
                                nullptr, false);
                }
            }
            EXPECT_EQ(std::memcmp(ours->pixels, halves->pixels, kTargetWidth * kTargetHeight * 4), 0) << each.degrees;

            // Turned into a clear copy first, and that blended later, as a copy kept turned is.
            TurnInto(*source, each.from, each.to, each.degrees, each.flip, *turned, inked);
            BlendTinted(*turned, screen, *later, {0, 0}, each.clip, each.tint);
            EXPECT_EQ(std::memcmp(ours->pixels, later->pixels, kTargetWidth * kTargetHeight * 4), 0) << each.degrees;
        }
    };
    expect_the_slow_way(nullptr);

    // Wholly clear but for a part, of any colour: told so, the quick way leaves out what lands only from the clear
    // pixels about that part.
    const SDL_Rect inked{17, 9, 30, 41};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const SDL_Point point{x, y};
            if (!SDL_PointInRect(&point, &inked)) static_cast<Uint32*>(source->pixels)[y * kSide + x] &= 0x00FFFFFF;
        }
    }
    expect_the_slow_way(&inked);
}

TEST(BlendTurned, SamplesALargePictureAsTheSlowWayToo) {
    // A picture too large for its rows to stay in the processor's cache while they are walked is sampled another way.
    constexpr int kSide = 320, kTargetWidth = 96, kTargetHeight = 80;
    // Noise, with a clear band across it and opaque ones down and across it, each wider than a sample's reach.
    std::mt19937 random(17);
    const SdlSurface source = ArgbSurface(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            Uint32 pixel = random();
            if (y >= 100 && y < 180) pixel &= 0x00FFFFFF;
            if ((x >= 150 && x < 230) || (y >= 240 && y < 290)) pixel |= 0xFF000000;
            static_cast<Uint32*>(source->pixels)[y * kSide + x] = pixel;
        }
    }
    const SDL_Rect all{0, 0, kSide, kSide}, screen{0, 0, kTargetWidth, kTargetHeight};
    struct Case {
        SDL_Rect to;
        double degrees;
        int flip;
        SDL_Color tint;
    };
    // Some reach past the target, and some land inside it, where rows are of every length; some walk the source
    // backwards along a row.
    const Case cases[] = {
        {{-20, -30, 140, 140}, 30, SDL_FLIP_NONE, {255, 255, 255, 255}},
        {{-60, -80, 300, 300}, 161.5, SDL_FLIP_HORIZONTAL, {250, 13, 99, 255}},
        {{-100, -100, 320, 320}, -7.25, SDL_FLIP_VERTICAL, {255, 255, 255, 128}},
        {{0, 0, 96, 80}, 271, SDL_FLIP_NONE, {0, 128, 255, 77}},
        {{10, 6, 76, 68}, 150, SDL_FLIP_NONE, {200, 100, 50, 255}},
        {{4, 2, 88, 77}, 33, SDL_FLIP_HORIZONTAL, {255, 255, 255, 255}},
    };
    for (const Case& each : cases) {
        const SdlSurface ours = ArgbSurface(kTargetWidth, kTargetHeight),
                         slow = ArgbSurface(kTargetWidth, kTargetHeight);
        const SdlSurface later = ArgbSurface(kTargetWidth, kTargetHeight),
                         turned = ArgbSurface(kTargetWidth, kTargetHeight);
        for (int i = 0; i < kTargetWidth * kTargetHeight; ++i) static_cast<Uint32*>(ours->pixels)[i] = random();
        std::memcpy(slow->pixels, ours->pixels, kTargetWidth * kTargetHeight * 4);
        std::memcpy(later->pixels, ours->pixels, kTargetWidth * kTargetHeight * 4);
        const SdlSurface blended = ArgbSurface(kTargetWidth, kTargetHeight);
        std::memcpy(blended->pixels, ours->pixels, kTargetWidth * kTargetHeight * 4);
        BlendTurned(*source, all, each.to, each.degrees, each.flip, *ours, screen, each.tint);
        slow::BlendTurned(*source, all, each.to, each.degrees, each.flip, *slow, screen, each.tint);
        EXPECT_EQ(std::memcmp(ours->pixels, slow->pixels, kTargetWidth * kTargetHeight * 4), 0) << each.degrees;
        // Not told that the source may have opaque pixels, which are then blended as any other.
        BlendTurned(*source, all, each.to, each.degrees, each.flip, *blended, screen, each.tint, nullptr, nullptr,
                    false);
        EXPECT_EQ(std::memcmp(blended->pixels, slow->pixels, kTargetWidth * kTargetHeight * 4), 0) << each.degrees;
        // Turned into a clear copy first, and that blended later.
        TurnInto(*source, all, each.to, each.degrees, each.flip, *turned);
        BlendTinted(*turned, screen, *later, {0, 0}, screen, each.tint);
        EXPECT_EQ(std::memcmp(slow->pixels, later->pixels, kTargetWidth * kTargetHeight * 4), 0) << each.degrees;
    }
}
