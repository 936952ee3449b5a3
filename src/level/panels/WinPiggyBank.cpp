#include "level/panels/WinPiggyBank.h"

#include "engine/anim/Rig.h"
#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/kit/Kit.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/shell/AudioController.h"
#include "level/ports/PiggyBankOffer.h"
#include "platform/Preferences.h"

namespace zestora {
namespace {

constexpr char kValueKey[] = "piggy_value";
constexpr char kBonusKey[] = "piggy_bonus";
constexpr char kCapacityKey[] = "piggy_max_value";
constexpr char kTakenKey[] = "piggy_time_buy";
constexpr char kTierKey[] = "piggy_index";
constexpr char kStartedKey[] = "piggy_time";

constexpr int kUnlockLevel = 7;  // of the first chapter
constexpr int kDefaultBonus = 24;
constexpr float kBonusSpread = 0.1f;
constexpr int kDefaultCapacity = 120;
constexpr int kLastTier = 9;
constexpr int kGemsShown = 5;
const Vec2 kBoxSize{250, 300};

int Capacity() { return Preferences::Instance().GetInt(kCapacityKey, kDefaultCapacity); }

Node& AddPiggy(Node& box) { return Kit::Image(box, "level/piggy", {0, 34}).GetNode().Scaled(0.8f); }

}  // namespace

Task WinPiggyBank::AddWinBonus() {
    Preferences& preferences = Preferences::Instance();
    if (DataController::Instance().GetLevelState(1, kUnlockLevel) <= 0 || preferences.HasKey(kTakenKey)) co_return;

    int bonus = preferences.GetInt(kBonusKey, kDefaultBonus);
    bonus += static_cast<int>(Random::Float(-kBonusSpread * bonus, kBonusSpread * bonus));
    const int value = preferences.GetInt(kValueKey) + bonus;
    preferences.SetInt(kValueKey, value);
    co_await Wait(0.4);

    if (value >= preferences.GetInt(kCapacityKey))
        ShowFull();
    else
        co_await ShowFilling(bonus);
}

void WinPiggyBank::Break() {
    const int rubies = Capacity();
    const int now = static_cast<int>(UtcStamp());
    Preferences& preferences = Preferences::Instance();
    if (const int tier = preferences.GetInt(kTierKey); tier < kLastTier) preferences.SetInt(kTierKey, tier + 1);
    preferences.SetInt(kTakenKey, now);
    preferences.SetInt(kStartedKey, now);
    preferences.SetInt(kValueKey, 0);

    DataController& data = DataController::Instance();
    data.SetRuby(data.Ruby() + rubies);
    data.SetRemoveAds(true);
    data.SaveData(true);
    FirebaseServiceController::Instance().TrackingEarnRuby("buy.piggy.bank", rubies);

    GetNode().DestroyChildren();
    Run(ShowBreaking(rubies));
}

Task WinPiggyBank::ShowFilling(int bonus) {
    Node& box = Kit::Box(GetNode(), "kit/sheet", {0, 0}, kBoxSize).GetNode();
    Node& piggy = AddPiggy(box);
    Kit::Amount(box, "icons/ruby", fmt::format("+{}", bonus), {0, -92}, {210, 60});
    Kit::PopIn(box);
    co_await Wait(0.35);

    for (int gem = 0; gem < kGemsShown; ++gem) {
        if (gem > 0) co_await Wait(0.12);
        PlaySfx("sfx/ruby");
        Node& ruby = Kit::Icon(box, "icons/ruby", {12, 290}, 56).GetNode();
        Animate(ruby).MoveTo({12, 90}, 0.3f, Ease::QuadIn).Then([&piggy] { Kit::Bump(piggy, 0.8f); }).ThenDestroy();
    }
    co_await Wait(2.2);
    Animate(box).ScaleTo(0, 0.15f, Ease::BackIn).ThenDestroy();
}

void WinPiggyBank::ShowFull() {
    KitButton& button = Kit::BlankButton(GetNode(), "FullPiggyBank", {0, 0}, kBoxSize, [] {
        if (auto* offer = Find<PiggyBankOffer>()) offer->OpenFullPiggyBank(Capacity());
    });
    Kit::Box(button.Face(), "kit/card_gold", {0, 0}, kBoxSize);
    Kit::Sway(AddPiggy(button.Face()), 6, 0.9f);
    Kit::Tag(button.Face(), Tr("win_piggy_full"), {0, -96}, 200);
    Kit::PopIn(button.GetNode());
    PlaySfx("sfx/piggy");
}

Task WinPiggyBank::ShowBreaking(int rubies) {
    Node& show = Scenes::ActiveRoot().AddChild("PiggyBreak").OnLayer(Layer::Overlay).FillView();
    show.Add<Sprite>(Kit::kDim);
    show.Add<TapTarget>();
    show.AddChild("Piggy", {0, -40}).Scaled(1.8f).Add<Rig>("level/piggy_break").Play("break", false);
    PlaySfx("sfx/piggy");
    co_await Wait(3.2);
    Kit::PopIn(
        Kit::Amount(show, "icons/ruby", fmt::format("+{}", rubies), {0, 290}, {600, 120}, Kit::Outlined(96)).GetNode());
    PlaySfx("sfx/reward");
    co_await Wait(1);
    show.Destroy();
}

}  // namespace zestora
