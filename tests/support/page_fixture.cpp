/*
 * Works the main screen's pages by taps, and reaches into the global UI to scroll and to clear
 * floating messages. Begin must run first, as it sets the `player` that the other steps use.
 */
#include "support/page_fixture.h"

#include <algorithm>

#include "achievements/ability_manager.h"
#include "mainscreen/shop_parts.h"
#include "shell/ingame_message_ui.h"

void PageFixture::Begin() {
    player = &LaunchPlaying();
    AbilityManager::Instance->enabled = false;
    Ui().message->ClearUI();
}

void PageFixture::ShowCard(int card) {
    if (Ui().mState != ingameUI::MenuState::Menu2_Sub) player->Press("마법봉");
    // Card 3 scrolls to minus three row heights.
    Ui().menu2_sub.JumpTo(-kShopRowHeight * static_cast<float>(card));
    Ui().message->ClearUI();
    player->Frame();
}

void PageFixture::PressFirst(std::string_view part) {
    player->Expect(part);
    const auto texts = player->Texts(part);
    // The smallest y is the highest on the screen. The Expect above guards this, since min needs a
    // non-empty range.
    player->Tap(std::ranges::min(texts, {}, [](const VisibleText& text) { return text.box.y; }).box.Centre());
}

void PageFixture::Buy(std::string_view caption) {
    PressFirst(caption);
    player->Press("예");
}

void PageFixture::ExpectMessage(std::string_view text) {
    player->Until(text);
    Ui().message->ClearUI();
    player->Frame();
}

std::optional<DrawItem> PageFixture::FindDrawn(std::string_view path) {
    std::optional<DrawItem> frontmost;
    for (const DrawItem& item : Drawn(path)) {
        // Drawn matches by prefix, so this drops "item_10" when "item_1" is asked for. Items come
        // back to front, so the last match wins.
        if (item.picture.Path() == path) frontmost = item;
    }
    return frontmost;
}
