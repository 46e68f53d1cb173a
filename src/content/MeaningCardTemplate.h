#pragma once

namespace engine {
class Object;
}
class MeaningCard;

namespace content {

// The card that tells what a tapped word means, over a light dim that closes it when tapped
// (or on Escape). The whole gloss shows, wrapped, shrinking a little when it is long. Made
// hidden, over the lower half of the screen, so the word's entry above stays in sight.
MeaningCard* MakeMeaningCard(engine::Object* root);

// The gloss's box on the card, in canvas units, and the smallest size its text shrinks to.
struct MeaningGlossBox {
    float width, height, fontSize, minFontSize;
};
MeaningGlossBox MeaningCardGlossBox();

}  // namespace content
