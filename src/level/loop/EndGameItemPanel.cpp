/*
 * Offers an item that lets the level go on. Init grants the free items if they are still
 * unclaimed, opens the store panel, and leaves a callback that turns the answer into a cancel or
 * into the item's effect on GameController.
 */
#include "level/loop/EndGameItemPanel.h"

#include "foundation/data/DataController.h"
#include "level/loop/GameController.h"
#include "store/inlevel/BuyOrWatchAdsItemPanel.h"

namespace zestora {
namespace {

constexpr int kFreeItems = 3;

// An item that adds neither seconds nor customers counts as a second chance, and amount is then
// ignored.
void Apply(ItemType item, int amount) {
    GameController& game = GameController::Instance();
    if (item == ItemType::Add_Seconds)
        game.OnClickAddSeconds(amount);
    else if (item == ItemType::Add_Customers)
        game.OnClickAddCustomer(amount);
    else
        game.OnClickSecondChance();
}

}  // namespace

void EndGameItemPanel::Init(ItemType item) {
    DataController& data = DataController::Instance();
    // The claim is recorded and saved together with the items, so a later offer of the same item
    // skips the gift.
    if (!data.HasClaimFree(item)) {
        data.AddItem(item, kFreeItems);
        data.ClaimFree(item);
        data.SaveData(true);
    }
    BuyOrWatchAdsItemPanel::Spawn(item, !hasWatchAds, Guard([this, item](ContinueAnswer answer) {
                                      // A video answer uses up the video option for this component
                                      // and still goes on to Apply below.
                                      if (answer.kind == ContinueAnswer::Kind::Video) hasWatchAds = true;
                                      if (answer.kind == ContinueAnswer::Kind::Declined)
                                          GameController::Instance().OnPlayerCancelItemPanel();
                                      else
                                          Apply(item, answer.amount);
                                  }));
}

}  // namespace zestora
