#include "server/RunSubmission.h"

#include <nlohmann/json.hpp>

#include "daily/DailyDate.h"

namespace {

// A name from the body as it may be said back: its first 40 bytes, anything but plain
// printable ASCII shown as '?', so a reason stays one line of text.
std::string Plain(const std::string& text) {
    std::string plain = text.substr(0, 40);
    for (char& c : plain)
        if (c < ' ' || c > '~') c = '?';
    return plain;
}

bool Fill(const nlohmann::json& body, RunSubmission& s, std::string& fault) {
    for (const auto& [key, value] : body.items()) {
        std::string* field = key == "record"    ? &s.record
                             : key == "ticket"  ? &s.ticket
                             : key == "install" ? &s.install
                             : key == "name"    ? &s.name
                             : key == "date"    ? &s.date
                                                : nullptr;
        if (!field) {
            fault = "the body has a field the server does not take: \"" + Plain(key) + "\"";
            return false;
        }
        if (!value.is_string()) {
            fault = "the body's \"" + key + "\" is not a string";
            return false;
        }
        *field = value.get<std::string>();
    }
    return true;
}

std::string FaultWithFields(const RunSubmission& s) {
    if (s.record.empty()) return "the body has no \"record\"";
    if (s.record.size() > RunSubmission::kMostRecordBytes) return "the record is larger than any level needs";
    if (!RunSubmission::IsTicket(s.ticket)) return "the body's \"ticket\" is not a ticket";
    if (!RunSubmission::IsInstallId(s.install)) return "the body's \"install\" is not an install id";
    if (s.name.empty()) return "the body has no \"name\"";
    if (!DailyDate::Parse(s.date)) return "the body's \"date\" is not a day written YYYY-MM-DD";
    return "";
}

}  // namespace

RunSubmission::Parsed RunSubmission::Parse(std::string_view body) {
    if (body.empty()) return {std::nullopt, "the body is empty"};
    if (body.size() > kMostBodyBytes) return {std::nullopt, "the body is too large"};
    // Values nested below the body's own fields are dropped as they are read, so a body of
    // deeply nested arrays builds nothing; the field that held them is then not a string.
    const nlohmann::json::parser_callback_t flat = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        return depth <= 1;
    };
    const nlohmann::json json = nlohmann::json::parse(body, flat, false);
    if (json.is_discarded()) return {std::nullopt, "the body is not JSON"};
    if (!json.is_object()) return {std::nullopt, "the body is not a JSON object"};
    RunSubmission s;
    std::string fault;
    if (!Fill(json, s, fault)) return {std::nullopt, fault};
    fault = FaultWithFields(s);
    if (!fault.empty()) return {std::nullopt, fault};
    return {std::move(s), ""};
}

bool RunSubmission::IsInstallId(std::string_view id) {
    if (id.size() < 16 || id.size() > 64) return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

bool RunSubmission::IsTicket(std::string_view ticket) {
    if (ticket.size() != 32) return false;
    for (char c : ticket)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
