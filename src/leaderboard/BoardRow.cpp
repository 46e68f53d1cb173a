/*
 * Writes one board line's texts, position and visibility into the widgets it refers to, skipping
 * those that are unset.
 */
#include "leaderboard/BoardRow.h"

#include "engine/RectTransform.h"

void BoardRow::Fill(int rankNumber, const std::string& nameText, const std::string& detailText, bool simulated) const {
    if (rank) rank->text = std::to_string(rankNumber);
    if (name) name->text = nameText;
    if (detail) detail->text = detailText;
    if (simulatedTag) simulatedTag->SetActive(simulated);
}

void BoardRow::Place(float y, float alpha) const {
    if (!row) return;
    // At an alpha of 0.01 or less the whole line is switched off.
    row->SetActive(alpha > 0.01f);
    row->rect().anchoredPosition.y = y;
    if (fade) fade->alpha = alpha;
}

void BoardRow::Hide() const {
    if (row) row->SetActive(false);
}
