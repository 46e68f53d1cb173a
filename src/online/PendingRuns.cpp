/*
 * Keeps the list as numbered slots of saved keys, slot 0 the oldest, with the count under its own
 * key. Each change reads the whole list with All, alters the copy and hands it to WriteAll, which
 * rewrites the slots from 0. Nothing is cached between calls, so the store alone holds the state.
 */
#include "online/PendingRuns.h"

#include <algorithm>

#include "engine/Services.h"
#include "online/SavedText.h"

namespace {
std::string Key(int n, const char* field) { return "onlinepending" + std::to_string(n) + field; }
}  // namespace

// The clamp keeps a damaged count from driving the loops over slots: -3 reads as 0 and 500 as 8.
int PendingRuns::Count() const {
    return static_cast<int>(std::clamp<int64_t>(_saved.Get(kCountKey, 0), 0, kMostKept));
}

std::vector<PendingRuns::Run> PendingRuns::All() const {
    std::vector<Run> runs;
    for (int n = 0; n < Count(); ++n) {
        Run run;
        auto date = SavedText::Read(_saved, Key(n, "date"));
        auto name = SavedText::Read(_saved, Key(n, "name"));
        auto record = SavedText::Read(_saved, Key(n, "record"));
        if (!date || !name || !record) continue;  // damaged: nothing to send
        run.date = *date;
        run.name = *name;
        run.record = *record;
        run.ticket = SavedText::Read(_saved, Key(n, "ticket")).value_or("");  // none before tickets were kept
        run.level = static_cast<int>(_saved.Get(Key(n, "level"), 0));
        run.levelSeed = _saved.Get(Key(n, "seed"), 0);
        runs.push_back(std::move(run));
    }
    return runs;
}

std::optional<PendingRuns::Run> PendingRuns::First() const {
    std::vector<Run> runs = All();
    if (runs.empty()) return std::nullopt;
    return runs.front();
}

// Equality covers every field, the ticket included, so the same daily with another ticket is a
// second entry. A ninth run pushes out the one in front.
void PendingRuns::Add(const Run& run) {
    std::vector<Run> runs = All();
    if (std::find(runs.begin(), runs.end(), run) != runs.end()) return;
    runs.push_back(run);
    if (runs.size() > static_cast<size_t>(kMostKept)) runs.erase(runs.begin());
    WriteAll(runs);
}

void PendingRuns::ForgetFirstTicket() {
    std::vector<Run> runs = All();
    if (runs.empty()) return;
    runs.front().ticket.clear();
    WriteAll(runs);
}

// Drops the first readable run, the one First returns; damaged slots before it vanish in the
// rewrite.
void PendingRuns::DropFirst() {
    std::vector<Run> runs = All();
    if (!runs.empty()) runs.erase(runs.begin());
    WriteAll(runs);
}

// One transaction, so a kill leaves the list as it was or as it is meant to be.
void PendingRuns::WriteAll(const std::vector<Run>& runs) {
    engine::SaveTransaction transaction(_saved);
    // Count still gives the old length here, since the new one is stored last. Clearing the old
    // texts matters most for the ticket: it is written only when not empty, so a run moving into a
    // slot would otherwise inherit the ticket of the run before it.
    for (int n = 0; n < Count(); ++n)
        for (const char* field : {"date", "name", "record", "ticket"}) SavedText::Remove(_saved, Key(n, field));
    for (size_t i = 0; i < runs.size(); ++i) {
        const int n = static_cast<int>(i);
        SavedText::Write(_saved, Key(n, "date"), runs[i].date);
        SavedText::Write(_saved, Key(n, "name"), runs[i].name);
        SavedText::Write(_saved, Key(n, "record"), runs[i].record);
        if (!runs[i].ticket.empty()) SavedText::Write(_saved, Key(n, "ticket"), runs[i].ticket);
        _saved.Set(Key(n, "level"), runs[i].level);
        _saved.Set(Key(n, "seed"), runs[i].levelSeed);
    }
    _saved.Set(kCountKey, static_cast<int64_t>(runs.size()));
    transaction.Commit();
}
