#pragma once
#include <optional>
#include <string>
#include <string_view>

// The body of POST /v1/runs, a JSON object of exactly these strings:
//   {"record": "<the level record's text>", "ticket": "<from GET /v1/daily>",
//    "install": "<the install id>", "name": "<shown on the board>", "date": "YYYY-MM-DD"}
// No score is taken: the server finds the result itself by playing the record again.
struct RunSubmission {
    static constexpr size_t kMostBodyBytes = 512 * 1024;
    static constexpr size_t kMostRecordBytes = 448 * 1024;

    std::string record;
    std::string ticket;
    std::string install;
    std::string name;
    std::string date;

    struct Parsed;
    static Parsed Parse(std::string_view body);

    // An install id: 16 to 64 of letters, digits and '-' (a UUID fits).
    static bool IsInstallId(std::string_view id);
    // A ticket: 32 lower-case hexadecimal digits.
    static bool IsTicket(std::string_view ticket);
};

struct RunSubmission::Parsed {
    std::optional<RunSubmission> submission;
    std::string fault;  // one line, set when submission is empty
};
