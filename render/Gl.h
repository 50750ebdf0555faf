#pragma once
// OpenGL ES 2 only (what WebGL 1 also has), plus OES_standard_derivatives when present.
#include <GLES2/gl2.h>

#include <string>

namespace Render {

// Logs GL errors raised since the last call, naming `where`; true when there were none.
bool CheckGl(const char* where);

}  // namespace Render
