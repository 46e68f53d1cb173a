// The single home of the PNG writer's body, for screenshots.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
