#pragma once
#include <functional>
#include <optional>
#include <string>

#include "words/WordLists.h"

struct GameDesignData;

// Whether the word lists can serve every level of a campaign: each row length the levels
// use has words to offer, and each letter such a row can be dealt as its first begins a
// word of that length. Lists that pass the reading checks can still fail here (random text,
// a list whose line ends were lost, a list without long words), and a row without a word
// to build can never be collected, so the game would start unwinnable.
class CampaignWords {
public:
    CampaignWords() = delete;

    // The capital letters a row of a given length can start with.
    using FirstLettersOfRow = std::function<std::string(int rowLength)>;

    // Nothing when the lists serve the campaign; otherwise what they lack, naming the list
    // and the first level that needs it, e.g. word list "Text/words" (Text/words.txt under
    // the assets folder) has no 6-letter word starting with Q, which level 12 can deal.
    static std::optional<std::string> Check(const WordLists& lists, const GameDesignData& design,
                                            const FirstLettersOfRow& firstLettersOf);
};
