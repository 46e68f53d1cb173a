/*
 * Keeps one ticket with the day it belongs to, written and removed together in a transaction so
 * that the two stay a pair.
 */
#include "online/DailyTicket.h"

#include "engine/Services.h"
#include "online/SavedText.h"

void DailyTicket::Keep(engine::SavedIntegers& saved, int32_t day, const std::string& ticket) {
    engine::SaveTransaction transaction(saved);
    SavedText::Write(saved, kTicketKey, ticket);
    saved.Set(kDayKey, day);
    transaction.Commit();
}

std::optional<std::string> DailyTicket::For(engine::SavedIntegers& saved, int32_t day) {
    // Has is asked first because the default 0 would otherwise pass for a kept day 0.
    if (!saved.Has(kDayKey) || saved.Get(kDayKey, 0) != day) return std::nullopt;
    auto ticket = SavedText::Read(saved, kTicketKey);
    if (!ticket || ticket->empty()) return std::nullopt;
    return ticket;
}

void DailyTicket::Forget(engine::SavedIntegers& saved) {
    engine::SaveTransaction transaction(saved);
    SavedText::Remove(saved, kTicketKey);
    saved.Remove(kDayKey);
    transaction.Commit();
}
