#include "engine/video/MovieDecoderPlugin.h"

#include <dlfcn.h>

#include <fmt/format.h>

namespace Engine {
namespace {

// The folder of the library this code is in, where the plug-in is built and installed.
std::filesystem::path ModuleFolder() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<const void*>(&ModuleFolder), &info) || !info.dli_fname) return {};
  return std::filesystem::path(info.dli_fname).parent_path();
}

}  // namespace

MovieDecoderPlugin::MovieDecoderPlugin(std::filesystem::path file) : _file(std::move(file)) {}

MovieDecoderPlugin& MovieDecoderPlugin::Shared() {
  static MovieDecoderPlugin plugin(ModuleFolder() / TC_MOVIE_DECODER_PLUGIN);
  return plugin;
}

OpenMovieSource MovieDecoderPlugin::Opener() {
  std::call_once(_loaded, [this] {
    // Never closed: the sources it opened run its code until they go.
    void* library = dlopen(_file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      const char* why = dlerror();
      _error = fmt::format("movies cannot be decoded: the decoder {} cannot be loaded ({})", _file.string(),
                           why ? why : "no reason given");
      return;
    }
    _open = reinterpret_cast<OpenMovieSource>(dlsym(library, kOpenMovieSourceSymbol));
    if (!_open)
      _error = fmt::format("movies cannot be decoded: the decoder {} has no {}", _file.string(),
                           kOpenMovieSourceSymbol);
  });
  return _open;
}

}  // namespace Engine
