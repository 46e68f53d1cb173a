#pragma once
// Colours and sizes shared by every template and screen, so the whole game reads as one.
// Canvas units: reference 1080 x 1920, y up from the bottom.
#include <array>

#include "engine/Math.h"

namespace look {

using engine::Color;
using engine::Vec2;

// --- Colours -------------------------------------------------------------------------------
inline constexpr Color kCardFace = Color::FromHex(0xFFF8EC);
inline constexpr Color kCardLetter = Color::FromHex(0x2D2A32);
inline constexpr Color kCardShadow{0.05f, 0.03f, 0.15f, 0.35f};
inline constexpr Color kBlackedOutFace = Color::FromHex(0x3A3840);
// A light red, so the letter still reads (4.5:1) on the dark face as the card shrinks away.
inline constexpr Color kBlackedOutLetter = Color::FromHex(0xFF8A8F);
inline constexpr Color kSlot{1, 1, 1, 0.85f};  // the rules change only its alpha
inline constexpr Color kPadlock{1, 1, 1, 0.9f};
inline constexpr Color kNail = Color::FromHex(0x6B6478);

// Rows of 3, 4, 5, 6, 7, 8 letters (the design record's multiplierColors, from entry 0).
inline constexpr std::array<Color, 6> kRowColors = {
    Color::FromHex(0x2EC4B6),  // teal
    Color::FromHex(0x3A86FF),  // blue
    Color::FromHex(0x8338EC),  // purple
    Color::FromHex(0xFB8B24),  // orange
    Color::FromHex(0xE63946),  // red
    Color::FromHex(0xFFC845),  // gold
};

// Interface.
inline constexpr Color kText{1, 1, 1, 1};
inline constexpr Color kTextDim{1, 1, 1, 0.9f};
inline constexpr Color kTextDark = Color::FromHex(0x2D2A32);
inline constexpr Color kTextOnPanelDim = Color::FromHex(0x6E6880);
inline constexpr Color kPanel = Color::FromHex(0xFFF8EC);
inline constexpr Color kPanelInset = Color::FromHex(0xEFE6F7);
inline constexpr Color kTopBar{0.08f, 0.06f, 0.22f, 0.35f};
inline constexpr Color kBarBack{0.06f, 0.05f, 0.18f, 0.55f};
inline constexpr Color kBarFill = Color::FromHex(0xFFC845);
inline constexpr Color kCoin = Color::FromHex(0xFFC845);
// The teal and orange of the rows, darkened so white captions read at 4.5:1 on them.
inline constexpr Color kPrimaryButton = Color::FromHex(0x128277);
inline constexpr Color kSecondaryButton = Color::FromHex(0xB85407);
// Teal text on the light panels ("Complete!").
inline constexpr Color kTealText = kPrimaryButton;
// What a loss reads in on the light panels: the face of a blacked-out card, as the daily's
// squares show the rows left short.
inline constexpr Color kLossText = kBlackedOutFace;
inline constexpr Color kButtonText{1, 1, 1, 1};
inline constexpr Color kDim{0.02f, 0.01f, 0.08f, 0.62f};
inline constexpr Color kMeaningDim{0.02f, 0.01f, 0.08f, 0.35f};  // under a word's meaning card
inline constexpr Color kFade = Color::FromHex(0x1C1B4A);
// Rings the floating texts, so a white or coloured message reads over cream cards too.
inline constexpr Color kTextOutline{0.07f, 0.05f, 0.2f, 0.92f};
// Under the white line that says why a letter was blacked out: dark on every backdrop.
inline constexpr Color kCaptionPill{0.08f, 0.06f, 0.22f, 0.94f};

// --- Sizes ---------------------------------------------------------------------------------
inline constexpr Vec2 kReference{1080, 1920};
// What a canvas fits on a screen wider than tall: short enough that the portrait sizes read
// at 12 CSS px and the 110-unit round controls take a 44 px finger on a 390 px tall phone.
inline constexpr Vec2 kLandscapeReference{1800, 900};
inline constexpr Vec2 kCardSize{150, 190};
inline constexpr float kCardLetterSize = 110;
inline constexpr Vec2 kSlotSize = kCardSize;
inline constexpr float kSlotSpacing = 14;
inline constexpr Vec2 kCounterSize{120, 120};
// The line under a word row that says why a letter was blacked out, and the gap between two
// rows, which holds that line. Where many rows are scaled down, the line and the gap keep
// at least kRowCaptionLeastScale of their size, so the line stays readable.
inline constexpr float kRowCaptionHeight = 48;
inline constexpr float kRowGap = kRowCaptionHeight + 12;
inline constexpr float kRowCaptionLeastScale = 0.75f;

inline constexpr float kTitleSize = 96;
inline constexpr float kHeadingSize = 80;
inline constexpr float kBodySize = 56;
inline constexpr float kSmallSize = 44;
inline constexpr float kFeedbackSize = 84;
inline constexpr Vec2 kPrimaryButtonSize{640, 170};
inline constexpr Vec2 kSecondaryButtonSize{560, 150};

// --- Level screen bands (canvas y, bottom and top) ------------------------------------------
struct Band {
    float bottom, top;
    constexpr float Centre() const { return (bottom + top) / 2; }
    constexpr float Height() const { return top - bottom; }
};
inline constexpr Band kTopBarBand{1760, 1900};
inline constexpr Band kProgressBand{1600, 1720};
// The rows reach down to 600: the gaps under them hold a line each, and the last row's
// line hangs below the band, clear of the deck.
inline constexpr Band kRowsBand{600, 1350};
inline constexpr Band kDeckBand{120, 520};
inline constexpr float kProgressBarWidth = 880;
inline constexpr float kProgressBarHeight = 56;

// --- Pictures (names under assets/art) ------------------------------------------------------
inline constexpr const char* kArtWhite = "white";
inline constexpr const char* kArtCard = "rounded_card";
inline constexpr const char* kArtCardShadow = "card_shadow";
inline constexpr const char* kArtSlot = "slot";
inline constexpr const char* kArtPadlock = "padlock";
inline constexpr const char* kArtJoker = "joker";
inline constexpr const char* kArtNail = "nail";
inline constexpr const char* kArtGlow = "glow";
inline constexpr const char* kArtParticle = "particle";
inline constexpr const char* kArtRibbon = "ribbon";
inline constexpr const char* kArtCoin = "coin";
inline constexpr const char* kArtBarBack = "bar_bg";
inline constexpr const char* kArtBarFill = "bar_fill";
inline constexpr const char* kArtHandle = "handle";
inline constexpr const char* kArtPrimaryButton = "button_primary";
inline constexpr const char* kArtSecondaryButton = "button_secondary";
inline constexpr const char* kArtPanel = "panel";
inline constexpr const char* kArtPopup = "popup_panel";
inline constexpr const char* kArtBadge = "badge";
inline constexpr const char* kArtRing = "ring";
inline constexpr const char* kArtDeckBack = "deck_back";
inline constexpr const char* kArtHand = "hand_pointer";
inline constexpr const char* kArtStar = "star";
inline constexpr const char* kArtCircle = "circle";
inline constexpr const char* kArtDim = "dim";

// Sound clips the front end provides.
inline constexpr const char* kClipCardPlaced = "card_placed";
inline constexpr const char* kClipDeckPressed = "deck_pressed";
inline constexpr const char* kClipWordShown = "word_shown";
inline constexpr const char* kClipWordCollected = "word_collected";
inline constexpr const char* kClipButton = "button";
inline constexpr const char* kClipRankUp = "rank_up";
inline constexpr const char* kClipLevelWon = "level_won";
inline constexpr const char* kClipLevelLost = "level_lost";

}  // namespace look
