// Any bytes as the body of POST /v1/runs, read as the leaderboard server reads one: a
// refusal is one line saying why, and a body taken has every field as the server needs it
// (a ticket's form, an install id's, a real day, a record within its size). The record the
// body carries is then read as a level record, which also refuses in one line.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "daily/DailyDate.h"
#include "record/RecordText.h"
#include "server/RunSubmission.h"

namespace {

void OneLineOrAbort(const std::string& fault) {
    if (fault.empty() || fault.find('\n') != std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const RunSubmission::Parsed parsed = RunSubmission::Parse(body);
    if (!parsed.submission) {
        OneLineOrAbort(parsed.fault);
        return 0;
    }
    const RunSubmission& s = *parsed.submission;
    if (!RunSubmission::IsTicket(s.ticket) || !RunSubmission::IsInstallId(s.install) || s.name.empty() ||
        !DailyDate::Parse(s.date) || s.record.empty() || s.record.size() > RunSubmission::kMostRecordBytes)
        std::abort();
    const RecordText::Read read = RecordText::Parse(s.record);
    if (!read.record) OneLineOrAbort(read.fault);
    return 0;
}
