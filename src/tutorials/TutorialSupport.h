#pragma once
// What the hints read of the running game, in one place.
#include <string>

namespace engine {
class Object;
class RectTransform;
}  // namespace engine
class GameManager;
class IncompleteWord;
class PlayerCardPack;

namespace tutorials {

inline constexpr const char* kLevelScene = "Level";
inline constexpr const char* kBlackedOutCardTag = "BlackedOutCard";
// Carried by every hint's pointing hand.
inline constexpr const char* kPointingHandTag = "PointingHand";

bool InLevelScene();
// The controller of the loaded campaign level, or null outside one. The hints teach the
// campaign: a daily or a practice replay shows none of them and marks none as seen.
GameManager* CampaignManager();
// The first word row and the deck of the live level, or null.
IncompleteWord* FirstRow(GameManager* manager);
PlayerCardPack* LiveDeck(GameManager* manager);
// Screen pixels per canvas unit of the canvas above `o` (1 without one).
float CanvasScale(const engine::Object& o);
// Centres a hint line across the screen, `above` canvas units over the anchor's centre.
void PlaceAbove(engine::Object& text, const engine::RectTransform& anchor, float above);
// Stops and restarts the game clock around a popup.
void StopGameClock();
void RestartGameClock();
void SetShown(engine::Object* o, bool shown);
// Whether a pointing hand other than `mine` is on screen.
bool OtherPointingHandShown(const engine::Object* mine);

}  // namespace tutorials
