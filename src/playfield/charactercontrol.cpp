// The scene's set-up, the road of a tap, and the looks of the field.

#include "playfield/charactercontrol.h"

#include "bonusgames/bingo/bingo_manager.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "playfield/field_layout.h"
#include "playfield/field_props.h"
#include "playfield/moneyapear.h"
#include "playfield/scenery.h"
#include "playfield/skins.h"
#include "playfield/sub_character.h"
#include "shell/logo_scene.h"

namespace {

constexpr Sound HitCloudSound{"Sound/hit"};

/// All of the screen but the side tabs and the bar.
constexpr Rect TouchRect{75, 0, kScreen.width, kScreen.height - 110};

}  // namespace

// AutoObject starts inactive and is switched on once the record shows that the item is owned. It
// is declared ahead of AutoObj_anim, which is built on it.
charactercontrol::charactercontrol()
    : AutoObject(Node::World(), {.depth = field_depth::kSigns, .active = false}),
      cloud_anim(std::make_unique<Cloud>()),
      backdrop_(std::make_unique<Backdrop>()),
      anim(std::make_unique<Figure>(
          kMainCharacter, Figure::Events{.hit = [this] { HitCloud(); }, .fever_end = [this] { EndFever(); }})),
      fever_banner_(std::make_unique<FeverBanner>()),
      AutoObj_anim(std::make_unique<AutoTouchButton>(AutoObject)),
      cat_sign_(std::make_unique<CatErrandSign>()),
      treasure_(std::make_unique<TreasureChest>()) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SubCharacters[slot] =
            slot == kCatSlot ? std::make_unique<SubCharacterCat>(slot) : std::make_unique<SubCharacter>(slot);
    }
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs the full definitions.
charactercontrol::~charactercontrol() = default;

void charactercontrol::Load() {
    UI = ingameUI::Instance;
    Preferences::SetInt(SkinRodKey, 0);
    const std::string skin = Preferences::GetString(SkinSaveKey);
    // SkinChange also goes to moneyapear::Instance, which must therefore exist by the time Load
    // runs.
    SkinChange(skin.empty() ? Skinset_Money : skin);
}

void charactercontrol::Start() {
    SetRod();
    // Loads the clone count and the start times that SetMainCloneCount and RecoverTimeCheck use
    // below, so it must precede both.
    SubCharactersInit();
    SetMainCloneCount();
    Builder::SetLevelAll();
    // Every manager has loaded by now, and from here on the local files are the newest.
    LogoScene::DataLoadState = LogoScene::LOADSTATE_LOCAL;
    RecoverTimeCheck();
}

void charactercontrol::Update() {
    // Taps are handled before the figures update, so a swing can begin in the same frame.
    if (Input::Pressed()) OnTouch();
    UpdateAutoGauge();
    UpdateCat();
    UpdateTreasure();

    const float seconds = Time::Delta();
    anim->Update(seconds);
    for (const auto& sub : SubCharacters) sub->Update(seconds);
    cloud_anim->Update(seconds);
    fever_banner_->Update(seconds);
    backdrop_->Update(seconds);
}

void charactercontrol::OnFocus(bool focused) {
    // Saves on losing focus and on regaining it. The running clocks advance only by frame time, so
    // on return they are set by the device's clock to count the time away.
    SaveData();
    if (focused) RecoverTimeCheck();
}

bool charactercontrol::OnTouch() {
    if (!TouchRect.Contains(Input::Pointer()) || UI->isOnMenu() || UI->isOnJamusePopup() || anim->fever) return false;

    // This only asks for a swing; the money comes when the figure reports its hit and HitCloud
    // runs. HitCloud clears the flag, so another tap before then leaves it as it is.
    anim->click = true;
    cloud_anim->Click();
    for (const auto& sub : SubCharacters) {
        if (sub->IsShown()) sub->OnTouch();
    }
    return true;
}

void charactercontrol::HitCloud() {
    // Each clone pays like the main character: 500 a hit with a count of 3 makes 1500.
    const Money amount = moneymanager::GetMPG() * static_cast<float>(GetMainCloneCount());
    moneyapear::Instance->MoneyAppearsAtHit(amount, anim->position, true);
    UI->AddFeverGauge();
    moneymanager::AddMPS_By_Click_Start();
    anim->click = false;
    HitCloudSound.Play();
    BingoManager::Instance->OnTouch();
}

void charactercontrol::SetRod() {
    anim->ShowWand(moneymanager::GetMaxItem2());
}

void charactercontrol::SetSubRod(int slot) {
    // A slot that is not owned has level -1, which is raised to 0 so that SetRod never receives a
    // negative level.
    SubCharacters.at(slot)->SetRod(std::max(GetSubRodLevel(slot), 0));
}

void charactercontrol::SetMainCloneCount() {
    anim->ShowClones(GetMainCloneCount());
}

void charactercontrol::SetAllCloneCount() {
    SetMainCloneCount();
    for (int slot = 0; slot < kSlotCount; ++slot) SubCharacters[slot]->SetCloneCount(SubCloneLevels[slot]);
}

void charactercontrol::SkinChange(std::string_view key) {
    // An unknown key leaves the cloud alone, but the key is still passed on to the banknotes.
    if (const Skin* skin = FindSkin(key)) cloud_anim->SetBody(Picture(skin->cloud));
    moneyapear::Instance->SkinChange(key);
}

void charactercontrol::SetFever() {
    anim->StartFever();
    cloud_anim->StartFever();
    // The banner must be up before LabelFever starts, since that loop runs only while it is shown.
    fever_banner_->Show();
    StartRoutine(LabelFever());
    AutoObject.active = false;
    for (const auto& sub : SubCharacters) {
        if (sub->IsShown()) sub->StartFever();
    }
}

Routine charactercontrol::LabelFever() {
    // Each channel stays between 0.5 and 1, so the label changes colour every tenth of a second
    // without turning dark.
    const auto bright = [] { return Random::Between(0.5f, 1.f); };
    while (fever_banner_->IsShown()) {
        fever_banner_->SetLabelColor({bright(), bright(), bright(), 1});
        co_await Seconds(0.1f);
    }
}

void charactercontrol::EndFever() {
    // OnTouch refuses taps while this is set, so clearing it opens the field again. The auto-touch
    // button, hidden by SetFever, returns only if the item is owned.
    anim->fever = false;
    if (IsAutoTouchOn()) AutoObject.active = true;
    UI->SetFeverEnd();
}
