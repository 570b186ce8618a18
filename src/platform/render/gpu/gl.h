#pragma once

// OpenGL ES 3.0, for the platform layer's source files only.
#include <GLES3/gl3.h>
