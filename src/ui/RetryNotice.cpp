/*
 * Shows or hides the coin line to match the flag.
 */
#include "ui/RetryNotice.h"

void RetryNotice::ShowWhy(bool wantOfCoins) {
    if (auto* line = noCoinsLine.Get()) line->SetActive(wantOfCoins);
}
