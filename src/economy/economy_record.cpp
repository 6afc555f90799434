// The economy as a text and back. docs/formats.md lists the fields.

#include <limits>

#include "economy/moneymanager.h"
#include "economy/record.h"
#include "engine/text.h"

namespace {

constexpr std::string_view kDayForm = "yyMMdd";
// Its length of ten also tells AdTime which form a field has.
constexpr std::string_view kMinuteForm = "yyMMddHHmm";
constexpr std::string_view kMaxLevelMark = "!";
constexpr std::size_t kTutorialFlagCount = 4;

// Entries are matched to rows by position, so a potion at level 0 still gets one, left empty.
// ReadPotionLevel turns the empty entry and the mark back into levels.
std::string PotionLevels() {
    RecordWriter entries(',');
    for (const Price_Node& potion : moneymanager::Menu1_Nodes) {
        switch (potion.level) {
            case 0: entries << ""; break;
            case Price_Node::kMaxPotionLevel: entries << kMaxLevelMark; break;
            default: entries << potion.level;
        }
    }
    return entries.Text();
}

/// Wands are bought strictly in order, so the sum tells every level.
int WandLevelSum() {
    int sum = 0;
    for (const Price_Node& wand : moneymanager::Menu2_Nodes) {
        if (wand.level == 0) break;
        sum += wand.level;
    }
    return sum;
}

char Letter(bool flag) {
    return flag ? 't' : 'f';
}

// An amount is written as digits, a comma and a digit count; this looks at the part before the
// first comma.
bool HasDigits(RecordField amount) {
    return !Before(amount.Text(), ',').empty();
}

/// This record lets an amount go without digits, which is zero, and skips commas within the digit count.
Money LenientAmount(RecordField field) {
    std::string length(After(field.Text(), ',').value_or(""));
    // A field "12,1,5" becomes "12,15", and one that starts with the comma gets "0" as its digits.
    std::erase(length, ',');
    const std::string digits(HasDigits(field) ? Before(field.Text(), ',') : "0");
    return RecordField(digits + ',' + length).Amount();
}

/// Without its rates a record is of no use.
Money ReadRate(RecordField field) {
    if (HasDigits(field)) return LenientAmount(field);
    // The reset has to come before Reject, which ends the reading.
    moneymanager::SetZero();
    field.Reject("a rate, so a new game starts");
}

/// Hands each row the entry at its position, as long as there are entries closed by a comma.
void ReadEntries(RecordField field, std::vector<Price_Node>& rows, void (*read)(Price_Node&, RecordField)) {
    RecordReader entries(field, ',');
    // Goes on while a comma is left, so text after the last comma is ignored. With fewer entries
    // than rows, the remaining rows keep their levels.
    for (std::size_t row = 0; After(entries.Rest(), ','); ++row) {
        if (row == rows.size()) throw RecordError("there are more levels than rows");
        read(rows[row], entries.Next());
    }
}

void ReadPotionLevel(Price_Node& potion, RecordField entry) {
    constexpr int kMax = Price_Node::kMaxPotionLevel;
    potion.SetLevel(entry.IsEmpty() ? 0 : entry.Text() == kMaxLevelMark ? kMax : entry.Int(0, kMax), true);
}

void ReadWandLevels(RecordField field) {
    constexpr int kMax = Price_Node::kMaxWandLevel;
    std::vector<Price_Node>& wands = moneymanager::Menu2_Nodes;
    // A sum has no comma, so a comma marks a list with one level for each wand.
    if (field.Contains(',')) {  // The older form.
        ReadEntries(field, wands,
                    [](Price_Node& wand, RecordField entry) { wand.SetLevel(entry.Int(0, kMax), false); });
        return;
    }
    const int sum = field.Int(0, kMax * moneymanager::kWandCount);
    // Fills the wands in order, each up to the maximum. If the maximum were 100, a sum of 250
    // would give 100, 100 and 50. This undoes WandLevelSum only as long as no wand is begun before
    // the one above it is full.
    for (int row = 0; row <= sum / kMax && row < std::ssize(wands); ++row) {
        wands[row].SetLevel(std::min(sum - row * kMax, kMax), false);
    }
}

/// Whatever the record says, the player has a wand and a tap pays.
void EnsureFirstWand() {
    // Without rows there is no front() to take.
    if (moneymanager::Menu2_Nodes.empty()) return;
    Price_Node& first = moneymanager::Menu2_Nodes.front();
    if (first.level == 0) first.SetLevel(1, false);
    moneymanager::SetMPG();
}

void ReadBank(RecordField field) {
    const auto cap_text = After(field.Text(), '!');
    // Without the mark, both the deposit and its cap stay as they are.
    if (!cap_text) return;
    moneymanager::bank_money = LenientAmount(RecordField(Before(field.Text(), '!')));

    // A cap with nothing after its comma leaves the old cap in place.
    if (After(*cap_text, ',').value_or("").empty()) return;
    const RecordField cap(*cap_text);
    // A cap that has a digit count but no digits is taken as twice the deposit, so the deposit
    // must be read first.
    moneymanager::bank_max_money = HasDigits(cap) ? LenientAmount(cap) : moneymanager::bank_money * 2;
}

void ReadTutorialFlags(RecordField field) {
    const std::string_view letters = field.Text();
    // The four letters are read by index below, so the length has to be right. A letter other than
    // 't' counts as false.
    if (letters.size() != kTutorialFlagCount) field.Reject("four flags");
    moneymanager::PassTutorial = letters[0] == 't';
    moneymanager::PassTutorial_Bank = letters[1] == 't';
    moneymanager::PassTutorial_Fever = letters[2] == 't';
    moneymanager::PassTutorial_Rate = letters[3] == 't';
}

/// Older records hold the ad times in the general form.
DateTime AdTime(RecordField field) {
    // More than ten characters cannot be the minute form. An empty field does not get here, since
    // next() holds it back.
    return field.Text().size() > kMinuteForm.size() ? field.Date() : field.Date(kMinuteForm);
}

/// -1 stands for none.
int Level(RecordField field) {
    return field.Int(-1, std::numeric_limits<int>::max());
}

/// The fields that older records lack. One that is absent or empty leaves its member as it is.
void ReadLaterFields(RecordReader& fields) {
    using Economy = moneymanager;
    // An empty field is still taken from the record, so the ones after it keep their places. At
    // the end of the record the remaining calls give nothing.
    const auto next = [&]() -> std::optional<RecordField> {
        if (fields.AtEnd()) return std::nullopt;
        const RecordField field = fields.NextClosed();
        return field.IsEmpty() ? std::nullopt : std::optional(field);
    };

    // The fields carry no names, so the order of these lines is the format and must match
    // GetSaveData from LastPlay onwards.
    if (auto field = next()) Economy::LastPlay = field->Date();
    // A year of 9999 is replaced by DateTime::Min, also when the field was absent and the member
    // already held it.
    if (Economy::LastPlay.ToParts().year == 9999) Economy::LastPlay = DateTime::Min();
    // This one does not go through next(): an empty field is passed to LenientAmount, which puts
    // in a 0, instead of leaving the member alone.
    if (!fields.AtEnd()) Economy::DonateMoney = LenientAmount(fields.NextClosed());
    if (auto field = next()) Economy::DonateCount = field->Int();
    if (auto field = next()) Economy::DonateTime = field->Date();
    if (auto field = next()) Economy::LastNoticeTime = field->Date(kDayForm);
    if (auto field = next()) Economy::isReciveCrossPromotionGetReward = field->Int();
    if (auto field = next()) Economy::DailyGiftLevel = Level(*field);
    if (auto field = next()) Economy::Field17_Level = field->Int();
    if (auto field = next()) Economy::AprilFool_Node.level = field->Int();
    if (auto field = next()) Economy::LastMissionTime = field->Date();
    if (auto field = next()) Economy::DailyMissionLevel = Level(*field);
    if (auto field = next()) Economy::DailyMissionCompleteCount = field->Int();
    if (auto field = next()) Economy::RulletAdTime = AdTime(*field);
    if (auto field = next()) Economy::RulletVIPAdTime = AdTime(*field);
    if (auto field = next()) Economy::RulletAdCount = field->Int();
    if (auto field = next()) Economy::RulletVIPAdCount = field->Int();
    if (auto field = next()) Economy::AbilitySlotAdTime = AdTime(*field);
}

}  // namespace

// ReadRecord finds the fields by position, so a new one belongs at the end, where older records
// simply stop short of it.
std::string moneymanager::GetSaveData() {
    RecordWriter fields;
    fields << total_money << money_per_sec << money_per_get << PotionLevels() << WandLevelSum();
    // Both amounts contain a comma of their own, so ReadBank splits them at the '!'.
    fields << ToField(bank_money) + '!' + ToField(bank_max_money) << bank_deposit_time;
    fields << std::string{Letter(PassTutorial), Letter(PassTutorial_Bank), Letter(PassTutorial_Fever),
                          Letter(PassTutorial_Rate)};
    fields << Jam << LastPlay << DonateMoney << DonateCount << DonateTime;
    // The notice keeps its day and loses its time of day.
    fields << LastNoticeTime.Format(kDayForm) << isReciveCrossPromotionGetReward << DailyGiftLevel;
    fields << Field17_Level << AprilFool_Node.level;
    fields << LastMissionTime << DailyMissionLevel << DailyMissionCompleteCount;
    // Seconds are dropped, which does not disturb the video spins, since they compare whole hours.
    fields << RulletAdTime.Format(kMinuteForm) << RulletVIPAdTime.Format(kMinuteForm);
    fields << RulletAdCount << RulletVIPAdCount << AbilitySlotAdTime.Format(kMinuteForm);
    return fields.Text();
}

bool moneymanager::LoadData(std::string_view record) {
    return TryParse("the economy record", record, ReadRecord);
}

// Writes straight into the members, field by field, so a record that fails halfway leaves those
// before the failure already changed.
void moneymanager::ReadRecord(std::string_view record) {
    // However early the record breaks off, the game must be playable.
    if (Jam.empty()) Jam = "0";
    // Covers a record that fails before the wands are read. The call further down is still needed,
    // because the record itself may set the first wand to 0.
    if (money_per_get.IsZero()) EnsureFirstWand();

    RecordReader fields(record);
    total_money = LenientAmount(fields.NextClosed());
    money_per_sec = ReadRate(fields.NextClosed());
    // A tap rate of zero is not taken over, whereas a zero rate per second is.
    if (const Money rate = ReadRate(fields.NextClosed()); !rate.IsZero()) money_per_get = rate;
    ReadEntries(fields.NextClosed(), Menu1_Nodes, ReadPotionLevel);
    ReadWandLevels(fields.NextClosed());
    EnsureFirstWand();
    ReadBank(fields.NextClosed());
    bank_deposit_time = fields.NextClosed().Date();

    // Has to be measured before the flags are taken out of the record.
    const bool ends_with_flags = fields.Rest().size() == kTutorialFlagCount;  // The oldest form has no gems.
    // The flags can be the very end of the record, so they are not read with NextClosed.
    ReadTutorialFlags(fields.Next());
    if (ends_with_flags) {
        Jam = "0";
        return;
    }
    // With an empty field the old gems stay, which are at least "0" from the start of this method.
    if (const RecordField gems = fields.NextClosed(); !gems.IsEmpty()) Jam = gems.Digits();
    ReadLaterFields(fields);
}

// Restores a number of which only the leading digits were kept: "123" with a length of "6" becomes
// "123000". A length below the number of digits cuts nothing off, and for empty digits the length
// is not read at all.
void moneymanager::LoadDataNumber(std::string& digits, std::string_view length) {
    if (digits.empty()) {
        digits = "0";
        return;
    }
    digits = RecordField(digits).Digits();
    // The upper limit also bounds how far the text can grow in the next step.
    const auto full_length = static_cast<std::size_t>(RecordField(length).Int(0, Money::kMaxLength));
    if (full_length > digits.size()) digits.resize(full_length, '0');
}
