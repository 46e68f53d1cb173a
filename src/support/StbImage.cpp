// The single home of stb_image's body: pictures (PNG only) for the drawing layer and the
// window icon, and its inflate for compressed resources.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
