// The offers of the cross-promotion offerwall. Nothing in the game leads here at present.

#include "bonusgames/offerwall/brightmoor_manager.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/page_frame.h"
#include "mainscreen/shop_parts.h"

// Draws one row for each offer in view and passes a press on it to the client together with that
// offer's AppKey.
void ingameUI::GUI_OfferWall_Brightmoor() {
    if (PageFrame("무료충전소2")) SetMenuOff();
    DrawGemBalance();

    BrightmoorManager& client = *BrightmoorManager::Instance;
    const int count = static_cast<int>(client.AdList.size());
    const gui::Group content(kPageContent);
    for (const int row : offerwall.VisibleRows(count, kItemRowHeight, kPageContent.height)) {
        const BrightmoorManager::adItem& offer = client.AdList[row];
        // Rows are placed relative to the content group, so y is not a screen position.
        const float y = offerwall.RowTop(row, kItemRowHeight);
        // With three offers, rows 0 and 1 pass true and row 2, the last, passes false.
        DrawRow({0, y, 640, kItemRowHeight}, row, row < count - 1);
        gui::Label({180, y + 126, 260, 26}, "설치 후 플레이까지 해주세요!", kOfferText);
        const std::string reward = std::to_string(BrightmoorManager::GemsFor(offer.a_Reward)) + "잼";
        if (DrawOffer(y, offer.Texture, offer.Name, offer.Introduce, reward)) client.Get_Click(offer.AppKey);
    }
}
