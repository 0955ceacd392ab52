#include "engine/render/GraphicsMemory.h"

#include <epoxy/gl.h>
#include <epoxy/glx.h>

namespace Engine {
namespace {

// Not every header names these; the values are fixed by the extensions.
constexpr GLenum kNvTotalAvailableKb = 0x9048;  // GL_GPU_MEMORY_INFO_TOTAL_AVAILABLE_MEMORY_NVX
constexpr GLenum kAtiTextureFreeKb = 0x87FC;    // GL_TEXTURE_FREE_MEMORY_ATI
constexpr int kMesaVideoMemoryMb = 0x8187;      // GLX_RENDERER_VIDEO_MEMORY_MESA

int MesaVideoMemory() {
  // Only a GLX context answers this; under EGL there is no current GLX display.
  Display* display = glXGetCurrentDisplay();
  if (!display || !epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_query_renderer")) return -1;
  unsigned int megabytes = 0;
  return glXQueryCurrentRendererIntegerMESA(kMesaVideoMemoryMb, &megabytes) && megabytes > 0
             ? static_cast<int>(megabytes)
             : -1;
}

}  // namespace

int GraphicsMemory::QueryCurrentContext() {
  if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
    GLint kilobytes = 0;
    glGetIntegerv(kNvTotalAvailableKb, &kilobytes);
    if (kilobytes > 0) return kilobytes / 1024;
  }
  if (epoxy_has_gl_extension("GL_ATI_meminfo")) {
    GLint free[4] = {};
    glGetIntegerv(kAtiTextureFreeKb, free);
    if (free[0] > 0) return free[0] / 1024;
  }
  return MesaVideoMemory();
}

}  // namespace Engine
