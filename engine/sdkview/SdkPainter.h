#pragma once
// SdkPainter: paints what the SDK stand-ins have on screen into one screen layer above
// every canvas (banners, the splash movie, the review sheet, then a fullscreen ad on top),
// and a labelled board on each in-world ad placement that shows an ad.
namespace Engine {
class PaintList;
}

namespace Engine::SdkView {

class SdkPainter {
 public:
  static constexpr int kSortingOrder = 32767;  // above any canvas the game makes

  static void Paint(PaintList& list);
};

}  // namespace Engine::SdkView
