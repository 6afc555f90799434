/*
 * Drops banknotes from the cloud, moves and draws those on show, and lets gold sparkles trail some
 * of them. Drop hands out notes from a fixed ring, and Gild ties a ring effect to the note it is
 * given. Update must run each frame to drop hidden notes from the shown list and free the effects
 * of landed ones.
 */
#include "playfield/banknotes.h"

#include "engine/random.h"
#include "playfield/field_layout.h"

namespace {

constexpr int kSpawnPoints = 11;

/// In reference pixels, at scale 1.
constexpr float kNoteSize = 56 / Banknotes::MoneySize_Normal;

/// They lie in a row along the underside of the cloud.
constexpr Vec3 SpawnPoint(int index) {
    // The eleven points run from x 170 to 470 in steps of 30.
    return SpriteObject::GetPosition(170 + 30 * static_cast<float>(index), 350, 0);
}

}  // namespace

MoneyObject& Banknotes::Drop(const Picture& picture, const Fall& fall) {
    MoneyObject& note = notes_[moneyindex];
    moneyindex = (moneyindex + 1) % notes_.size();

    // A note reused while still shown is already listed; a second entry would update and draw it
    // twice.
    if (!note.IsShown()) shown_.push_back(&note);
    note.picture = picture;
    note.scale = fall.scale;
    const Vec3 from = SpawnPoint(Random::Below(kSpawnPoints));
    note.SetApear(from, fall.speed_factor * Random::Between(fall.slowest, fall.fastest), fall.automatic);
    return note;
}

void Banknotes::Gild(const MoneyObject& note) {
    GoldEffect& effect = gold_effect[next_gilding_];
    next_gilding_ = (next_gilding_ + 1) % gold_effect.size();

    // Taking an effect still in use moves it to the new note, and the old note loses its sparkles.
    effect.note = &note;
    effect.sparkles.position = SpriteObject::ToReference(note.Position());
    effect.sparkles.depth = field_depth::kSigns;
    effect.sparkles.SetLooping(true);
}

void Banknotes::Update(float seconds) {
    for (MoneyObject* note : shown_) note->Update(seconds);
    std::erase_if(shown_, [](const MoneyObject* note) { return !note->IsShown(); });

    for (auto& [sparkles, note] : gold_effect) {
        if (!note) continue;
        // Moved before the landing test, so the sparkles end where the note came to rest.
        sparkles.position = SpriteObject::ToReference(note->Position());
        if (note->IsFalling()) continue;
        sparkles.SetLooping(false);
        note = nullptr;
    }
}

void Banknotes::Draw(DrawList& layer, const Placement& /*placement*/) const {
    for (const MoneyObject* note : shown_) {
        // A normal note is 56 pixels wide; at scale 3 it is about 129.
        const float size = kNoteSize * note->scale;
        const Transform placed{.origin = SpriteObject::ToReference(note->Position()), .degrees = -note->Tilt()};
        layer.emplace_back(note->picture, Rect::Around({}, {size, size}), placed, kWhite.WithAlpha(note->Opacity()),
                           note->Position().z);
    }
}
