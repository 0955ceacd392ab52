#pragma once
// FadedMaterials: the material copies a trigger zone's fade gave one renderer, and the opaque
// settings the renderer's own materials had before the first fade. Later fades reuse both, so
// fading back and forth neither piles up copies nor takes a transparent copy for opaque.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace Game::Scripts::Triggers {

// The opaque settings of one material before a fade.
struct OriginalMatState {
  bool valid = false;
  int renderQueue = 0;
  float _Mode = 0;
  int _SrcBlend = 0;
  int _DstBlend = 0;
  int _ZWrite = 0;
  bool kwAlphaTest = false;
  bool kwAlphaBlend = false;
  bool kwAlphaPremul = false;
  float _Surface = 0;
  float _AlphaClip = 0;
};

class FadedMaterials : public Engine::Behaviour {
 public:
  // The copies on the renderer, one per slot (null where the slot had no material).
  std::vector<std::shared_ptr<Engine::Material>> instances;
  std::vector<OriginalMatState> originalStates;
  Engine::Ref<Engine::Renderer> renderer;

  // Whether the renderer still shows these copies (a material swap replaces them).
  bool StillApplied() const;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
};

}  // namespace Game::Scripts::Triggers
