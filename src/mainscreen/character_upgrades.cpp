/*
 * Hands out levels and clones in a fixed order: change the character, show the news, then save, so
 * the record written already holds the upgrade.
 */
#include "mainscreen/character_upgrades.h"

#include "economy/moneymanager.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/shop_parts.h"
#include "playfield/charactercontrol.h"

void GrantLevel(int card) {
    // Levels go by slot, so card 3 is slot 2; BuySubClone takes the card itself.
    charactercontrol::BuySubLevel(card - 1);
    AnnounceCharacter("캐릭터 레벨 업!", card);
    SaveCharacters();
}

void GrantClone(int card) {
    charactercontrol::Instance->BuySubClone(card);
    AnnounceCharacter("캐릭터 복제!", card);
    SaveCharacters();
}

void AnnounceCharacter(const std::string& news, int card) {
    constexpr Vec2 kPortraitSize{223, 270};
    ingameUI::Instance->SetMessage(news, Menu2_Characters(card), false, kPortraitSize.x, kPortraitSize.y);
}

void SaveCharacters() {
    moneymanager::SaveDate();
    charactercontrol::SaveData();
}
