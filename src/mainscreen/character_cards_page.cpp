/*
 * Draws the character page as a scrolling list of cards and turns presses into purchases, popups
 * and page changes. GUI_Menu2_Sub builds a short-lived Card for each visible row, and its Draw
 * chooses between the main character, a locked one, the cat and the other sub-characters. The
 * cards keep no game state: what they show is read again from charactercontrol, moneymanager and
 * CharacterFacts at each drawing. Gem purchases go through the dialog of OfferForGems and happen
 * on yes, while a purchase with money happens at the press itself.
 */
#include <fmt/core.h>

#include "bonusgames/minigames/minigame_manager.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "mainscreen/character_facts.h"
#include "mainscreen/character_upgrades.h"
#include "mainscreen/checkout.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/page_frame.h"
#include "mainscreen/shop_parts.h"
#include "mainscreen/wand_pictures.h"
#include "mainscreen/wand_progress.h"
#include "playfield/charactercontrol.h"
#include "shell/analytics_manager.h"
#include "shell/network_constant.h"

namespace {

using MenuState = ingameUI::MenuState;

// LevelUpButton spells out the same 10 in its caption, so a new price has to be entered in both
// places.
constexpr const char* kLevelUpPrice = "10";

constexpr TextStyle kCardText = kShopText.Sized(20);
const gui::ButtonStyle kCardButton = Buy_Money_Button_Img.Sized(20);
const Picture Menu2_Char_Gift_Deco{"UI/card_gift"};

// Purchases.

void OfferClone(int card) {
    // The clone functions take the card number, main character included, while levels and
    // ownership go by slot, which is one less.
    if (charactercontrol::GetCloneCount(card) >= charactercontrol::kMaxClones) {
        return Refuse("더이상 복제할 수 없습니다.");
    }
    // A prize may bring a clone while the player makes up their mind: the clone costs what it costs at yes.
    OfferForGems([card] { return charactercontrol::GetSubClonePrice(card); }, [card] { GrantClone(card); });
}

void OfferLevelUp(int card) {
    OfferForGems(kLevelUpPrice, [card] {
        GrantLevel(card);
        AnalyticsManager::onBuyCharacterLevel();
        // Takes the level-up button off the cards until the timer is back at 1; LevelUpButton
        // tests it.
        ingameUI::Instance->BuyCharLevel_timer = 0;
    });
}

void Unlock(int card) {
    charactercontrol::Instance->BuySubRod(card - 1);
    AnnounceCharacter("캐릭터 개방!", card);
    AnalyticsManager::onBuyCharacter();
}

// Having exactly the price is enough. The refusal returns before anything is taken or opened.
void UnlockForMoney(int card, Money price) {
    if (moneymanager::GetMoney() < price) return Refuse(kShortOfMoney);
    moneymanager::SubMoney(price);
    Unlock(card);
}

/// One card of the page, with its top edge at `y`.
class Card {
public:
    // Slots leave out the main character: card 0 has slot -1, card 1 has slot 0.
    Card(ingameUI& ui, int card, float y) : ui_(ui), card_(card), slot_(card - 1), y_(y) {}

    void Draw() const {
        if (slot_ == charactercontrol::kGiftSlot) {
            gui::Texture(Box(), Menu2_Char_Gift_Deco);
            DrawSeparator(Box());
        } else {
            DrawRow(Box(), card_, card_ < charactercontrol::kCardCount - 1);
        }
        gui::Texture({4, y_ + 14, 170, 220}, Menu2_Characters(card_));
        // The main character has to leave here, because its slot -1 fits none of the look-ups
        // below; CharacterFacts::Of would throw for it.
        if (card_ == 0) return DrawMainCharacter();

        // A character that is owned but not shown gets the locked card as well.
        const bool is_owned = charactercontrol::IsSubOwned(slot_) && charactercontrol::IsSubShown(slot_);
        if (!is_owned) {
            DrawLocked();
        } else if (slot_ == charactercontrol::kCatSlot) {
            DrawCat();
        } else {
            DrawSubCharacter();
        }
        // Comes after DrawLocked, so that the shade over a locked card does not cover this button.
        MinigameButton(is_owned);
    }

private:
    Rect Box() const { return {0, y_, 640, kShopRowHeight}; }
    /// Line 0 to 2 at the left of the buttons.
    Rect Line(int line, float width = 255) const { return {180, y_ + 20 + 45 * static_cast<float>(line), width, 42}; }
    // The buttons form a column at x 440: this one from y_ + 10 to 70, MiddleButton from 80 to 140
    // and CloneButton from 185 to 245.
    bool UpperButton(std::string_view caption) const {
        return gui::Button({440, y_ + 10, 180, 60}, caption, kCardButton);
    }
    bool MiddleButton(std::string_view caption) const {
        return gui::Button({440, y_ + 80, 180, 60}, caption, kCardButton);
    }

    // Nothing stands to the right of the two wand lines here, so they get a width of 445 and end
    // at x 625. On a sub-character's card they get 255 and end at 435, just short of the button
    // column.
    void DrawMainCharacter() const {
        DrawWandInHand(moneymanager::GetMPG(), 27, 445);
        if (gui::Button({270, y_ + 110, 291, 71}, "마법봉 구입", kCardButton)) OpenWandShop();
        CloneButton();
    }

    void DrawSubCharacter() const {
        const WandProgress wand = WandProgress::OfCard(card_);
        DrawWandInHand(moneymanager::Menu2_Nodes[wand.row].PerTouchAt(wand.level), 20, 255);
        if (const CharacterFacts& facts = CharacterFacts::Of(slot_); facts.effect_line) {
            // Fits between the middle button, which ends at y_ + 140, and the clone button, which
            // starts at 185, so it may run on beneath the column to x 630.
            gui::Label({180, y_ + 155, 450, 30}, facts.effect_line(), kCardText.Sized(facts.effect_font_size));
        }
        // With the wand at its highest level the test stops before UpperButton, so the button is
        // not even drawn.
        if (!charactercontrol::isSubRodMaxLevel(slot_) && UpperButton("마법봉 구입")) {
            OpenWandShop();
            Time::SetScale(1);
        }
        CloneButton();
        // The gift character has a wand and clones but neither a level nor a button in the middle.
        if (slot_ == charactercontrol::kGiftSlot) return;

        DrawLevel(charactercontrol::kMaxCharLevel);
        if (slot_ == charactercontrol::kRebirthSlot) {
            RebirthButton();
        } else {
            LevelUpButton(charactercontrol::kMaxCharLevel);
        }
    }

    void DrawCat() const {
        // The time comes in seconds: 300 is shown as 5 minutes.
        const float minutes = charactercontrol::GetSubBonusItemReceiveTime() / 60;
        gui::Label(Line(0), "고양이님에게 맡겨달라냥!", kCardText);
        gui::Label(Line(1), fmt::format("아이템 획득 소요시간 : {}분", FormatGeneral(minutes)), kCardText);
        DrawLevel(charactercontrol::kMaxCatLevel);
        gui::Label({180, y_ + 155, 445, 90},
                   "고양이에게 부탁하면 여러가지 아이템 중 하나를 물어와줍니다! 무엇을 가져와줄까요??",
                   kPanelText.Sized(16).Aligned(kTopLeft));
        if (UpperButton("아이템 받기")) {
            // The minimum date marks that no time is set; the request is started only when there
            // is one.
            if (charactercontrol::ItemReceive_Time == DateTime::Min()) {
                ui_.SetPopup(ingameUI::Popup_str_Item_Go);
            } else {
                ui_.StartRoutine(ui_.RequestReceiveItem());
            }
        }
        LevelUpButton(charactercontrol::kMaxCatLevel);
    }

    void DrawLocked() const {
        const CharacterFacts& facts = CharacterFacts::Of(slot_);
        // Without a gem price the character is not for sale, and the card stays without text,
        // buttons and shade.
        if (facts.gem_price.empty()) return;
        gui::Label({190, y_, 280, kShopRowHeight}, facts.unlock_text, kPanelText.Sized(20).Aligned(kMiddleLeft));

        const bool may_open = charactercontrol::isCanOpenSub(slot_);
        // True only for a press with the condition met. The button is drawn either way, so the
        // player can see the price and is told why a press is refused.
        const auto is_asked_for = [&](Rect button, const std::string& caption) {
            if (!gui::Button(button, caption, kCardButton)) return false;
            if (!may_open) Refuse("구입조건을\n달성해야합니다.");
            return may_open;
        };
        const std::string gems(facts.gem_price);
        const std::string money = charactercontrol::GetCharacterMoneyPrice(slot_);
        // A lone gem button is a square from y_ + 52 to 202. With a money price there are two
        // lower ones, money from 18 to 118 and gems from 136 to 236.
        if (is_asked_for(money.empty() ? Rect{480, y_ + 52, 150, 150} : Rect{480, y_ + 136, 150, 100}, gems + "잼")) {
            // Copies the card number instead of holding this, because the Card is gone after the
            // frame while the dialog waits for its answer.
            OfferForGems(gems, [card = card_] { Unlock(card); });
        }
        if (!money.empty() && is_asked_for({480, y_ + 18, 150, 100}, moneymanager::NumToWon(money))) {
            UnlockForMoney(card_, Money(money));
        }
        // Drawn last to darken the text and the price buttons too.
        if (!may_open) Shade(Box());
    }

    void DrawWandInHand(Money per_touch, float font_size, float width) const {
        const int row = WandProgress::OfCard(card_).row;
        gui::Label(Line(0, width), moneymanager::Menu2_Nodes[row].name, kShopText.Sized(font_size));
        gui::Label(Line(1, width), "터치당 증가금 : " + per_touch.ToMoneyWon(), kShopText.Sized(font_size));
        DrawLyingWand({174, y_ + 199, 250, 37}, row);
    }

    void DrawLevel(int highest) const {
        // The caller passes the highest level, since the cat has a limit of its own.
        const int level = charactercontrol::GetSubCharLevel(slot_);
        gui::Label(Line(2),
                   level >= highest ? "캐릭터레벨 : MAX" : fmt::format("캐릭터 레벨 : {} / {}", level, highest),
                   kCardText);
    }

    void LevelUpButton(int highest) const {
        // The timer is shared by the cards, so one level bought hides the button on all of them
        // for a while.
        if (ui_.BuyCharLevel_timer < 1 || charactercontrol::GetSubCharLevel(slot_) >= highest) return;
        if (MiddleButton("레벨업 / 10잼")) OfferLevelUp(card_);
    }

    void CloneButton() const {
        const std::string caption = fmt::format("복제 / {}잼", charactercontrol::GetSubClonePrice(card_));
        if (gui::Button({440, y_ + 185, 180, 60}, caption, kCardButton)) OfferClone(card_);
    }

    void RebirthButton() const {
        if (!MiddleButton("환생하기")) return;
        if (NetworkConstant::isRankWarScene()) {
            ui_.SetPopup("쩐의전쟁 참여중에는 사용할 수 없는 기능입니다.");
        } else {
            ui_.mState = MenuState::Rebirth;
        }
    }

    void MinigameButton(bool is_owned) const {
        // The card number is used directly as the game's state, so the enumerators of
        // MinigameState must keep the order of the cards. An empty name means no button.
        const auto game = static_cast<MinigameManager::MinigameState>(card_);
        const std::string_view name = MinigameManager::GetMinigameName(game);
        if (name.empty() || !gui::Button({15, y_ + 184, 150, 60}, name, kCardButton)) return;
        if (is_owned) {
            ui_.SetMenuOff();
            ui_.minigame->SetState(game);
        } else {
            ui_.SetPopup(fmt::format("캐릭터를 구입하면 {} 미니게임을 플레이할 수 있습니다!", name));
        }
    }

    void OpenWandShop() const {
        ui_.mState = MenuState::Menu2;
        ui_.Menu2_Char_Index = card_;
        ui_.Menu2_NowItem_Index = WandProgress::OfCard(card_).NextRow();
        // Set last, once the page, the character and the wand's row are in place.
        ui_.SetMenu2Scroll();
    }

    ingameUI& ui_;
    int card_;
    int slot_;
    float y_;
};

}  // namespace

void ingameUI::GUI_Menu2_Sub() {
    if (PageFrame("마법봉 강화점")) SetMenuOff();
    DrawGemBalance(kCaption.Unwrapped());
    const gui::Group content(kPageContent);
    // Rows are numbered as the cards are, from 0 for the main character, and their tops are
    // relative to the content group. Rows scrolled out of sight are skipped.
    for (const int card : menu2_sub.VisibleRows(charactercontrol::kCardCount, kShopRowHeight, kPageContent.height)) {
        Card(*this, card, menu2_sub.RowTop(card, kShopRowHeight)).Draw();
    }
}
