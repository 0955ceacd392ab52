/*
 * Turns the frame's ordered UI items into quads and text in the layers of a paint list. Install
 * hooks Paint to the list's painting event; Paint collects the items, opens one layer for each
 * root canvas met and hands each item to the routine for its kind of graphic. Those routines work
 * out shapes in the object's local space and put the points through its transform last, so its
 * rotation and scale apply to every piece.
 */
#include "engine/ui/UIPainter.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/PaintList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/ImageTiling.h"
#include "engine/ui/InlineSprites.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RenderFontMetrics.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/Utf8.h"

namespace Engine::UI {

namespace {

void AddLocalQuad(PaintLayer& layer, const Transform* t, Rect local, Color color, std::shared_ptr<Texture2D> texture,
                  Rect uv) {
  // Corners run bottom-left, top-left, top-right, bottom-right, the same order as
  // UIDrawItem::worldCorners.
  const Vector3 corners[4] = {t->TransformPoint({local.x, local.y, 0}), t->TransformPoint({local.x, local.YMax(), 0}),
                              t->TransformPoint({local.XMax(), local.YMax(), 0}),
                              t->TransformPoint({local.XMax(), local.y, 0})};
  layer.AddQuad(corners, color, std::move(texture), uv);
}

// Nine quads: corners kept at the border's size (in canvas units), edges and centre stretched.
void AddSliced(PaintLayer& layer, const Transform* t, Rect r, Color color, const Engine::Sprite& sprite, float scale,
               bool fillCenter) {
  const Vector4 b = sprite.Border();  // left, bottom, right, top pixels
  const Rect uv = sprite.UvRect();
  const Rect px = sprite.TextureRect();
  // Each border is held to half the rectangle so that opposite borders cannot cross: at width 30
  // with two borders of 20, both inner cuts land on 15 and the middle column has no width.
  const float xs[4] = {r.x, r.x + std::min(b.x * scale, r.width / 2), r.XMax() - std::min(b.z * scale, r.width / 2),
                       r.XMax()};
  const float ys[4] = {r.y, r.y + std::min(b.y * scale, r.height / 2), r.YMax() - std::min(b.w * scale, r.height / 2),
                       r.YMax()};
  // The texture is cut at the border's own pixels, without `scale` or the limit of half: borders
  // of 8 on a sprite 32 pixels wide, covering the whole texture, cut at 0.25 and 0.75. A border
  // held back on screen is therefore squeezed, not cropped.
  const float us[4] = {uv.x, uv.x + uv.width * b.x / px.width, uv.XMax() - uv.width * b.z / px.width, uv.XMax()};
  const float vs[4] = {uv.y, uv.y + uv.height * b.y / px.height, uv.YMax() - uv.height * b.w / px.height, uv.YMax()};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !fillCenter) continue;
      const Rect local{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      // Cells without area come from a missing border or from borders that meet in the middle.
      if (local.width <= 0 || local.height <= 0) continue;
      AddLocalQuad(layer, t, local, color, sprite.GetTexture(),
                   Rect{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]});
    }
}

// Each fill polygon becomes quads fanned from its first corner (a triangle left over repeats
// its last corner); positions and texture coordinates both map from the unit square, so the
// sprite is cut rather than squeezed.
void AddFilled(PaintLayer& layer, const Transform* t, Rect r, Color color, const std::shared_ptr<Texture2D>& texture,
               Rect uv, const Image& image) {
  const auto polygons = ImageFill::VisiblePolygons(image.GetFillMethod(), image.FillOrigin(), image.FillAmount(),
                                                   image.FillClockwise());
  for (const ImageFill::Polygon& polygon : polygons) {
    const std::size_t n = polygon.size();
    // Each step covers two triangles of the fan. Five corners give the quad 0, 1, 2, 3 and then 0,
    // 3, 4, 4, which is the triangle left over; fewer than three corners give nothing.
    for (std::size_t i = 1; i + 1 < n; i += 2) {
      const Vector2 fan[4] = {polygon[0], polygon[i], polygon[i + 1], polygon[std::min(i + 2, n - 1)]};
      Vector3 corners[4];
      Vector2 uvs[4];
      for (int c = 0; c < 4; ++c) {
        corners[c] = t->TransformPoint({r.x + r.width * fan[c].x, r.y + r.height * fan[c].y, 0});
        uvs[c] = {uv.x + uv.width * fan[c].x, uv.y + uv.height * fan[c].y};
      }
      layer.AddQuad(corners, uvs, color, texture);
    }
  }
}

// Picks the routine for the image's type. Cases that lack what their type needs, such as tiling
// without a sprite, leave the switch and end as one plain quad; without a sprite that quad has no
// texture and shows the colour alone.
void PaintImage(PaintLayer& layer, const Image& image, Color color) {
  const Transform* t = image.GetTransform();
  const Rect r = image.DrawRect();
  const auto& sprite = image.OverrideSprite();
  const Rect uv = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
  std::shared_ptr<Texture2D> texture = sprite ? sprite->GetTexture() : nullptr;
  switch (image.GetType()) {
    case Image::Type::Sliced:
      // Without a border the nine cells shrink to the centre one, which would vanish when the
      // centre is not filled, so such a sprite is drawn as a plain quad instead.
      if (sprite && sprite->Border() != Vector4{0, 0, 0, 0}) {
        AddSliced(layer, t, r, color, *sprite, image.PixelsPerUnitScale(), image.FillCenter());
        return;
      }
      break;
    case Image::Type::Tiled:
      if (sprite) {
        for (const ImageTiling::Tile& tile :
             ImageTiling::Tiles(r, *sprite, image.PixelsPerUnitScale(), image.FillCenter()))
          AddLocalQuad(layer, t, tile.position, color, texture, tile.uv);
        return;
      }
      break;
    case Image::Type::Filled: AddFilled(layer, t, r, color, texture, uv, image); return;
    case Image::Type::Simple: break;
  }
  AddLocalQuad(layer, t, r, color, std::move(texture), uv);
}

// An inline sprite takes one font size of the line: a square from a fifth of the size below
// the baseline, like the glyphs' descenders, with the sprite fitted inside it keeping its
// shape. It is tinted by the label's alpha only, so a coin stays gold in a white label.
void PaintInlineSprite(PaintLayer& layer, const Text& text, const UI::TextRun& run) {
  auto sprite = InlineSprites::Find(run.sprite, text.GetGameObject()->Name());
  // An unknown sprite paints nothing; the runs after it keep the positions the layout gave them.
  if (!sprite) return;
  const Rect px = sprite->TextureRect();
  // A sprite rectangle without height counts as square, which avoids dividing by zero.
  const float aspect = px.height > 0 ? px.width / px.height : 1.0f;
  const float width = aspect >= 1 ? run.width : run.width * aspect;
  const float height = aspect >= 1 ? run.size / aspect : run.size;
  // The sprite is centred in its square. With size and width 20, a 64 by 32 sprite has aspect 2
  // and is drawn 20 by 10, its lower edge at -4 + 5 = 1 above the baseline.
  const Rect local{run.position.x + (run.width - width) / 2, run.position.y - run.size * 0.2f + (run.size - height) / 2,
                   width, height};
  const Color tint{1, 1, 1, text.EffectiveColor(run.color).a};
  AddLocalQuad(layer, text.GetTransform(), local, tint, sprite->GetTexture(), sprite->UvRect());
}

void PaintText(PaintLayer& layer, const Text& text) {
  const Transform* t = text.GetTransform();
  // The axes give the directions and scale of the label's local x and y without its position. They
  // are the same for every run, so they are worked out once.
  const Vector3 xAxis = t->TransformVector({1, 0, 0});
  const Vector3 yAxis = t->TransformVector({0, 1, 0});
  for (const UI::TextRun& run : text.Layout().runs) {
    if (!run.sprite.empty()) {
      PaintInlineSprite(layer, text, run);
      continue;
    }
    if (run.text.empty()) continue;
    // Two types are called TextRun: the layout's, which is read here, and the paint list's, which
    // takes UTF-8 and gets its position and axes separately.
    Engine::TextRun paint;
    paint.text = Utf8::Encode(run.text);
    paint.size = run.size;
    paint.color = text.EffectiveColor(run.color);
    paint.bold = run.bold;
    layer.AddText(paint, t->TransformPoint({run.position.x, run.position.y, 0}), xAxis, yAxis);
  }
}

}  // namespace

void UIPainter::Install() {
  // Hooked before the headless check, so the paint list is filled in headless runs too; only the
  // change of default font is skipped there.
  PaintList::Current().Painting().Add(Delegate<void(PaintList&)>(&UIPainter::Paint));
  if (Runtime::Current().AppState().settings.headless) return;
  // The UI's default font is replaced only when the render module has a regular one; otherwise the
  // present default stays.
  if (auto regular = Engine::Font::Default(false))
    Font::SetDefault(std::make_shared<RenderFontMetrics>(regular, Engine::Font::Default(true)));
}

void UIPainter::Paint(PaintList& list) {
  std::map<const Canvas*, PaintLayer*> layers;
  for (const UIDrawItem& item : UIDrawList::Collect()) {
    // Graphics of nested canvases go into their root's layer, where the order set by Collect
    // carries on.
    Canvas* root = const_cast<Canvas*>(item.canvas)->RootCanvas();
    // A reference to the map's slot, so the layer made below is remembered for later items. A root
    // with nothing visible gets no layer.
    PaintLayer*& layer = layers[root];
    if (!layer)
      layer = &list.AddLayer(root->IsOverlay() ? PaintSpace::Screen : PaintSpace::World, root->SortingOrder());
    // The clip is pushed and popped around each single item, so it cannot carry over to the next
    // one, which may have another clip or none.
    if (item.clipped) layer->PushClip(item.clipRect);
    // The kind is found by trying each cast in turn; a graphic that is none of the three paints
    // nothing.
    if (auto* image = dynamic_cast<const Image*>(item.graphic)) {
      PaintImage(*layer, *image, item.color);
    } else if (auto* raw = dynamic_cast<const RawImage*>(item.graphic)) {
      AddLocalQuad(*layer, raw->GetTransform(), raw->GetRectTransform()->GetRect(), item.color, raw->Texture(),
                   raw->UvRect());
    } else if (auto* text = dynamic_cast<const Text*>(item.graphic)) {
      PaintText(*layer, *text);
    }
    if (item.clipped) layer->PopClip();
  }
}

}  // namespace Engine::UI
