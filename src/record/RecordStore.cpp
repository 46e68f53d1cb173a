/*
 * Keeps level records in the saved progress as single integers under text keys, in two slots that
 * take turns, with kNewestKey naming the current one. Begin clears the other slot, writes the
 * header and switches to it; Append and SetOutcome then write to the newest slot, so Begin must
 * come first. Load reads a slot back and checks it field by field, giving either a whole record or
 * a fault that says what is wrong.
 */
#include "record/RecordStore.h"

#include <vector>

#include "daily/DailyDate.h"
#include "engine/Services.h"
#include "record/Bits.h"
#include "record/GameVersion.h"
#include "record/RecordText.h"

namespace {
// The header's integer fields, by key.
const char* const kFormat = "format";
const char* const kVersion = "version";
const char* const kDesign = "design";
const char* const kWords = "words";
const char* const kCommon = "common";
const char* const kLevel = "level";
const char* const kSeedRows = "seedrows";
const char* const kSeedDeal = "seeddeal";
const char* const kSeedJoker = "seedjoker";
const char* const kCoins = "coins";
const char* const kLetters = "letters";
const char* const kMotion = "motion";
const char* const kClock = "clock";
const char* const kStep = "step";
const char* const kOutcome = "outcome";
const char* const kEnd = "end";
// Only in the record of a daily: its date as a day number (DailyDate).
const char* const kDaily = "daily";
// Only in the record of a practice replay: 1.
const char* const kPractice = "practice";
// The fields Load demands of each record and Remove clears in a loop. kDaily and kPractice stay
// out of it, since a record without them is whole.
const char* const kHeaderFields[] = {kFormat,    kVersion, kDesign,  kWords,  kCommon, kLevel, kSeedRows, kSeedDeal,
                                     kSeedJoker, kCoins,   kLetters, kMotion, kClock,  kStep,  kOutcome,  kEnd};
}  // namespace

std::string RecordStore::Key(int slot, const char* field) const { return "record" + std::to_string(slot) + field; }

std::string RecordStore::ActionKey(int slot, int64_t n) const {
    return "record" + std::to_string(slot) + "action" + std::to_string(n);
}

// Gives 0 for a missing key as well, so callers that must tell no record from slot 0 ask for
// kNewestKey first.
int RecordStore::NewestSlot() const { return _saved.Get(kNewestKey, 0) == 1 ? 1 : 0; }

// Counts up to the first missing key and stops one past kMostActions at the latest; that extra one
// lets Load refuse a record that is too long rather than cut it short.
int64_t RecordStore::ActionCount(int slot) const {
    int64_t n = 0;
    while (n <= static_cast<int64_t>(RecordText::kMostActions) && _saved.Has(ActionKey(slot, n))) ++n;
    return n;
}

void RecordStore::Remove(int slot) {
    // From the last action down, so that what is left at any moment is an unbroken run from 0,
    // which is all ActionCount can find.
    for (int64_t n = ActionCount(slot) - 1; n >= 0; --n) _saved.Remove(ActionKey(slot, n));
    for (const char* field : kHeaderFields) _saved.Remove(Key(slot, field));
    // Left behind, these would turn the next ordinary level in this slot into a daily or a
    // practice replay when it is loaded.
    _saved.Remove(Key(slot, kDaily));
    _saved.Remove(Key(slot, kPractice));
}

void RecordStore::Begin(const LevelRecord& h) {
    // The first record goes to slot 0; with the newest in 0 the next goes to 1, and the record
    // before stays readable through Previous.
    const int slot = _saved.Has(kNewestKey) ? 1 - NewestSlot() : 0;
    engine::SaveTransaction transaction(_saved);
    Remove(slot);
    auto set = [&](const char* field, int64_t value) { _saved.Set(Key(slot, field), value); };
    set(kFormat, h.format);
    set(kVersion, GameVersion::Packed(h.gameVersion));
    set(kDesign, static_cast<int64_t>(h.designHash));
    set(kWords, static_cast<int64_t>(h.wordsHash));
    set(kCommon, static_cast<int64_t>(h.commonWordsHash));
    set(kLevel, h.level);
    if (auto day = DailyDate::Parse(h.daily)) set(kDaily, *day);
    if (h.practice) set(kPractice, 1);
    set(kSeedRows, h.seeds.rows);
    set(kSeedDeal, h.seeds.deal);
    set(kSeedJoker, h.seeds.joker);
    set(kCoins, h.coins);
    set(kLetters, h.letterTurn);
    set(kMotion, h.reducedMotion ? 1 : 0);
    set(kClock, SameBits<int64_t>(h.clock));
    set(kStep, SameBits<uint32_t>(h.step));
    set(kOutcome, static_cast<int64_t>(h.outcome));
    set(kEnd, static_cast<int64_t>(h.endHash));
    _saved.Set(kNewestKey, slot);
    transaction.Commit();
    // The slot has just been emptied, so the next Append writes action 0.
    _appended = 0;
}

void RecordStore::Append(const Action& action) {
    const int slot = NewestSlot();
    // Below zero means the next number is not known yet: a record with actions 0 to 11 saved is
    // counted once and goes on at 12.
    if (_appended < 0) _appended = ActionCount(slot);
    _saved.Set(ActionKey(slot, _appended++), action.Packed());
}

void RecordStore::SetOutcome(LevelRecord::Outcome outcome, uint64_t endHash) {
    // Two writes of their own, the outcome last: a record cut between them still reads as
    // playing, and no write joins the transaction a win's progress is saved in.
    const int slot = NewestSlot();
    _saved.Set(Key(slot, kEnd), static_cast<int64_t>(endHash));
    _saved.Set(Key(slot, kOutcome), static_cast<int64_t>(outcome));
}

void RecordStore::DropNewest() {
    if (!_saved.Has(kNewestKey)) return;
    const int slot = NewestSlot();
    engine::SaveTransaction transaction(_saved);
    Remove(slot);
    if (_saved.Has(Key(1 - slot, kFormat)))
        _saved.Set(kNewestKey, 1 - slot);
    else
        _saved.Remove(kNewestKey);
    transaction.Commit();
}

RecordStore::Loaded RecordStore::Newest() const {
    if (!_saved.Has(kNewestKey)) return {std::nullopt, "no level has been recorded"};
    return Load(NewestSlot());
}

// Reads one number and makes none of Load's checks; an outcome outside 0 to 3 counts as Playing.
std::optional<RecordStore::Glance> RecordStore::GlanceAtNewest() const {
    if (!_saved.Has(kNewestKey)) return std::nullopt;
    const int slot = NewestSlot();
    const int64_t outcome = _saved.Get(Key(slot, kOutcome), 0);
    return Glance{slot, outcome >= 0 && outcome <= 3 ? static_cast<LevelRecord::Outcome>(outcome)
                                                     : LevelRecord::Outcome::Playing};
}

RecordStore::Loaded RecordStore::Previous() const {
    if (!_saved.Has(kNewestKey)) return {std::nullopt, "no level has been recorded"};
    return Load(1 - NewestSlot());
}

RecordStore::Loaded RecordStore::Load(int slot) const {
    Loaded out;
    auto fail = [&out](std::string fault) {
        out.fault = std::move(fault);
        return out;
    };
    // Checked before anything is read, because get gives 0 for a missing key, which would pass for
    // a saved number.
    for (const char* field : kHeaderFields)
        if (!_saved.Has(Key(slot, field))) return fail("the saved record has no " + std::string(field));
    auto get = [&](const char* field) { return _saved.Get(Key(slot, field), 0); };
    auto in = [](int64_t v, int64_t least, int64_t most) { return v >= least && v <= most; };
    LevelRecord r;
    r.format = static_cast<int32_t>(get(kFormat));
    if (r.format != LevelRecord::kFormat) return fail("the saved record is of format " + std::to_string(get(kFormat)));
    r.gameVersion = GameVersion::Unpacked(get(kVersion));
    r.designHash = static_cast<uint64_t>(get(kDesign));
    r.wordsHash = static_cast<uint64_t>(get(kWords));
    r.commonWordsHash = static_cast<uint64_t>(get(kCommon));
    const int64_t level = get(kLevel), coins = get(kCoins), letters = get(kLetters), outcome = get(kOutcome);
    const int64_t step = get(kStep), count = ActionCount(slot);
    const int64_t seeds[] = {get(kSeedRows), get(kSeedDeal), get(kSeedJoker)};
    // Compared as 64-bit numbers before the casts below: a seed of 4294967296 would otherwise
    // narrow to 0 and pass for another seed.
    bool fits = in(level, 1, INT32_MAX) && in(coins, INT32_MIN, INT32_MAX) && in(letters, INT32_MIN, INT32_MAX) &&
                in(outcome, 0, 3) && in(step, 0, UINT32_MAX) && in(get(kMotion), 0, 1) &&
                in(count, 0, static_cast<int64_t>(RecordText::kMostActions));
    for (int64_t seed : seeds) fits = fits && in(seed, 0, UINT32_MAX);
    if (!fits) return fail("the saved record holds a number out of its range");
    r.level = static_cast<int32_t>(level);
    if (_saved.Has(Key(slot, kDaily))) {
        const int64_t day = get(kDaily);
        if (!in(day, 0, DailyDate::DayOf(9999, 12, 31))) return fail("the saved record holds a number out of its range");
        r.daily = DailyDate::Text(static_cast<int32_t>(day));
    }
    if (_saved.Has(Key(slot, kPractice))) {
        if (get(kPractice) != 1) return fail("the saved record holds a number out of its range");
        r.practice = true;
    }
    r.seeds = {static_cast<uint32_t>(seeds[0]), static_cast<uint32_t>(seeds[1]), static_cast<uint32_t>(seeds[2])};
    r.coins = static_cast<int32_t>(coins);
    r.letterTurn = static_cast<int32_t>(letters);
    r.reducedMotion = get(kMotion) == 1;
    // The clock and step were saved as the bits of a double and a float, not rounded to whole
    // numbers, so they come back exactly as recorded.
    r.clock = SameBits<double>(get(kClock));
    r.step = SameBits<float>(static_cast<uint32_t>(step));
    r.outcome = static_cast<LevelRecord::Outcome>(outcome);
    r.endHash = static_cast<uint64_t>(get(kEnd));
    r.actions.reserve(static_cast<size_t>(count));
    for (int64_t n = 0; n < count; ++n) {
        const std::optional<Action> a = Action::Unpacked(_saved.Get(ActionKey(slot, n), -1));
        if (!a) return fail("action " + std::to_string(n + 1) + " of the saved record does not read");
        // Equal ticks pass: 40, 40, 55 loads, while 40, 39 does not.
        if (!r.actions.empty() && a->tick < r.actions.back().tick)
            return fail("action " + std::to_string(n + 1) + " of the saved record comes before the one before it");
        r.actions.push_back(*a);
    }
    // Set only here, so a fault never comes with a half-read record.
    out.record = std::move(r);
    return out;
}
