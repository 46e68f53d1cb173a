// The single home of stb_truetype's body (the font); stb_image's lives in the engine layer,
// which also inflates compressed resources with it.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
