// The renderer leaves out what opaque pictures hide and keeps pictures scaled and turned; the player must not see it.
// Each screen is drawn both ways, frame after frame, on the late game at 1080 × 1920.

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "economy/moneymanager.h"
#include "engine/canvas.h"
#include "engine/log.h"
#include "engine/screen_rate.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/banknotes.h"
#include "playfield/moneyapear.h"
#include "playtest/player.h"
#include "playtest/prepared_saves.h"

namespace {

/// Turned pictures may land a pixel apart: one kept turned is turned to within half a pixel of its own angle, and one
/// that the renderer turns itself samples its pixels at points up to half a pixel from SDL's and rounds its sums where
/// SDL cuts them off. So where a turned picture lands, a pixel may show what the plain picture shows up to a pixel
/// away, or a blend of that: each channel must lie within what the plain picture's pixels at most a pixel away span,
/// give or take four shades. A thin outline that lands across two pixels in one picture may land on one in the other,
/// darker than any pixel near it; that may happen to one pixel in 5,000.
constexpr int kShades = 4;
constexpr int kReach = 1;
constexpr int kStrayPixels = 1080 * 1920 / 5000;
/// Frames drawn of each screen: a picture is kept scaled or turned from its third frame on.
constexpr int kFrames = 4;

/// How many pixels of `one` lie outside what the pixels of `other` around them span.
int Unmatched(const Image& one, const Image& other) {
    int unmatched = 0;
    for (int y = 0; y < one.Height(); ++y) {
        for (int x = 0; x < one.Width(); ++x) {
            const Pixel pixel = one.Get(x, y);
            const Pixel same = other.Get(x, y);
            if (pixel.r == same.r && pixel.g == same.g && pixel.b == same.b) continue;
            std::array<int, 3> least{255, 255, 255}, most{0, 0, 0};
            for (int ny = std::max(0, y - kReach); ny <= std::min(one.Height() - 1, y + kReach); ++ny) {
                for (int nx = std::max(0, x - kReach); nx <= std::min(one.Width() - 1, x + kReach); ++nx) {
                    const Pixel around = other.Get(nx, ny);
                    const std::array<int, 3> channels{around.r, around.g, around.b};
                    for (std::size_t c = 0; c < 3; ++c) {
                        least[c] = std::min(least[c], channels[c]);
                        most[c] = std::max(most[c], channels[c]);
                    }
                }
            }
            const std::array<int, 3> channels{pixel.r, pixel.g, pixel.b};
            for (std::size_t c = 0; c < 3; ++c) {
                if (channels[c] < least[c] - kShades || channels[c] > most[c] + kShades) {
                    ++unmatched;
                    break;
                }
            }
        }
    }
    return unmatched;
}

/// How many pixels differ between the rows `top` and `bottom` of the Screen, counted from the top.
int Differing(const Image& one, const Image& other, int top, int bottom) {
    int differing = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < one.Width(); ++x) {
            const Pixel a = one.Get(x, one.Height() - 1 - y), b = other.Get(x, other.Height() - 1 - y);
            differing += a.r != b.r || a.g != b.g || a.b != b.b ? 1 : 0;
        }
    }
    return differing;
}

class SparingDrawingTest : public testing::Test {
protected:
    SparingDrawingTest() : player(Prepare()) {
        player.Start();
        player.Wait(1);
        Dismiss();
        player.WaitUntil([] { return !ingameUI::Instance->isOnMenu(); }, "a free play field");
    }

    Player::Options Prepare() {
        Log::Redirect([](std::string_view) {});
        Player::Options options{.data_folder = data_folder.Path(), .width = 1080, .height = 1920};
        InstallSaves("late", options);
        return options;
    }

    void Dismiss() {
        for (const std::string_view answer : {"아니요", "닫기"}) {
            while (player.Sees(answer)) player.Press(answer);
        }
    }

    /// Draws the screen both ways for a few frames. Where no picture is turned but by quarter turns, such as on a page,
    /// the two must be the same to the pixel; the page's rows can be given. Drawing only what changed since the frame
    /// before must give the same pixels as drawing it all.
    void ExpectTheSamePicture(std::optional<Rect> untouched = std::nullopt) {
        Canvas sparing;
        Canvas whole;
        Canvas plain(true);
        for (int frame = 0; frame < kFrames; ++frame) {
            const DrawList list = Stage::Snapshot();
            const Image expected = plain.Draw(list);
            const Image drawn = sparing.Draw(list);
            whole.Forget();
            EXPECT_EQ(Differing(drawn, whole.Draw(list), 0, drawn.Height()), 0) << "frame " << frame;
            if (untouched) {
                const Rect rows = ScreenRateUI::mRect(*untouched);
                EXPECT_EQ(Differing(drawn, expected, static_cast<int>(rows.y), static_cast<int>(rows.Bottom())), 0)
                    << "frame " << frame;
            } else {
                EXPECT_LE(Unmatched(drawn, expected), kStrayPixels) << "frame " << frame;
                EXPECT_LE(Unmatched(expected, drawn), kStrayPixels) << "frame " << frame;
            }
            player.Frame();
        }
    }

    TemporaryFolder data_folder;
    Player player;
};

TEST_F(SparingDrawingTest, TheQuietFieldWithItsLyingBanknotes) {
    player.Wait(18);
    ExpectTheSamePicture();
}

TEST_F(SparingDrawingTest, AHeldFingerWithAllCharactersSwinging) {
    ingameUI::Instance->fevergauge = 0;
    player.Down(0, kScreen.Centre());
    player.Wait(3);
    ExpectTheSamePicture();
}

TEST_F(SparingDrawingTest, AFeverWithAThousandBanknotes) {
    for (int note = 1; note <= Banknotes::kCount; ++note) {
        moneyapear::Instance->MoneyAppearsAtHit(moneymanager::GetMPG(), {320, 980}, true);
        if (note % 8 == 0) player.Frame();
    }
    ingameUI::Instance->fevergauge = 100;
    player.Tap(kScreen.Centre());
    player.Until("아니요");
    Dismiss();
    player.WaitUntil([] { return moneyapear::Instance->isFever; }, "the fever");
    player.Wait(1);
    ExpectTheSamePicture();
}

TEST_F(SparingDrawingTest, PagesAndTheirListsToThePixel) {
    // Turned wands lie in the wand shop, by quarter turns. Under the page's lower edge the field shows.
    constexpr Rect kPage{0, 143, 640, 871};
    for (const char* page : {"마법약", "마법봉"}) {
        player.Press(page);
        player.Wait(1);
        ExpectTheSamePicture(kPage);
    }
}

TEST_F(SparingDrawingTest, TheRouletteWheel) {
    player.Press("룰렛");
    player.Wait(1);
    ExpectTheSamePicture();
}

}  // namespace
