#include "mainscreen/shop_parts.h"

#include <array>

#include "economy/moneymanager.h"

namespace {

const std::array<Picture, 10> kPortraits{
    "Character/portrait_0", "Character/portrait_1", "Character/portrait_2", "Character/portrait_3",
    "Character/portrait_4", "Character/portrait_5", "Character/portrait_6", "Character/portrait_7",
    "Character/portrait_8", "Character/portrait_9",
};
const std::array<Picture, 2> Menu_Node_BG{"UI/row_0", "UI/row_1"};
const Picture kCounterPlate{"UI/counter_plate"};
const gui::ButtonStyle kPreviousButton = ButtonStyleOf("UI/prev");
const gui::ButtonStyle kNextButton = ButtonStyleOf("UI/next");

}  // namespace

const Picture& Menu2_Characters(int card) {
    return kPortraits.at(card);
}

void DrawRow(Rect rect, int index, bool with_separator, Color tint) {
    gui::Texture(rect, Menu_Node_BG[index % 2], tint);
    if (with_separator) DrawSeparator(rect);
}

void DrawSeparator(Rect row) {
    gui::Texture({row.x, row.Bottom() - 4, row.width, 4}, Dotted_Line);
}

bool DrawOffer(float y, const Picture& icon, std::string_view title, std::string_view line, std::string_view button) {
    gui::Texture({20, y + 25, 140, 140}, icon);
    gui::Label({180, y + 20, 440, 38}, title, kOfferText.Sized(27));
    gui::Label({180, y + 62, 440, 26}, line, kOfferText);
    return gui::Button({450, y + 104, 170, 71}, button, Buy_Money_Button_Img.Sized(20));
}

void DrawGemBalance(const TextStyle& style) {
    gui::Label({25, 178, 150, 40}, "잼 : " + moneymanager::NumToMoney(moneymanager::GetJam()),
               style.Aligned(kMiddleLeft));
}

void DrawGemCounter(std::string_view text) {
    gui::Texture({456, 97, 176, 41}, kCounterPlate);
    gui::Label({468, 93, 152, 50}, text, kGemText.Aligned(kMiddleRight));
}

void RowArrows(int& row, int row_count) {
    if (gui::Button({70, 550, 150, 100}, "", kPreviousButton)) row = std::max(row - 1, 0);
    if (gui::Button({420, 550, 150, 100}, "", kNextButton)) row = std::min(row + 1, row_count - 1);
}
