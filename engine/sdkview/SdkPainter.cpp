/*
 * Builds one frame's paint commands from the state the SDK classes report and keeps nothing
 * between calls. Each screen helper asks whether it has something to show and otherwise adds
 * nothing. Later quads cover earlier ones, so the order of calls in Paint() is the stacking order.
 * Ad rects pass through FromTopLeft() first, while the movie and the review sheet are laid out
 * from the bottom-left directly. Boards are painted in world space, with text axes taken from
 * their corners.
 */
#include "engine/sdkview/SdkPainter.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/LiveInstances.h"
#include "engine/core/Runtime.h"
#include "engine/render/PaintList.h"
#include "engine/render/Texture2D.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdPlacement.h"
#include "engine/sdk/MoviePlayer.h"
#include "engine/sdk/ReviewManager.h"
#include "engine/sdkview/AdBoard.h"
#include "engine/sdkview/SdkScreen.h"

namespace Engine::SdkView {

namespace {
const Color kAdBackground{0.08f, 0.09f, 0.14f, 1};
const Color kAdText = Color::White();
const Color kCountdownText{0.75f, 0.78f, 0.85f, 1};
const Color kCloseButton{0.92f, 0.92f, 0.92f, 1};
const Color kCloseCross{0.1f, 0.1f, 0.1f, 1};
const Color kBannerStrip{0.96f, 0.78f, 0.18f, 1};
const Color kBannerText{0.12f, 0.1f, 0.05f, 1};
const Color kSheet{0.98f, 0.98f, 0.98f, 1};
const Color kSheetText{0.15f, 0.15f, 0.18f, 1};
const Color kBoard{0.96f, 0.78f, 0.18f, 1};
const Color kBoardText{0.12f, 0.1f, 0.05f, 1};

// Lays a run centred in the rect (screen pixels, bottom-left origin).
void AddCentredText(PaintLayer& layer, const TextRun& run, Rect box) {
  // Only the box's centre matters: text larger than the box is neither shrunk nor clipped here.
  // Callers shift a copy of a rect to move a line up or down.
  const Vector2 size = PaintList::MeasureText(run);
  const Vector2 centre = box.Center();
  // The baseline sits about a third of the text size below the visual middle.
  layer.AddText(run, {centre.x - size.x * 0.5f, centre.y - run.size * 0.35f, 0});
}

// Text sizes are shares of the shorter side, so they stay the same when the screen is turned.
float ScreenShortSide() { return static_cast<float>(std::min(Screen::Width(), Screen::Height())); }

void PaintBanners(PaintLayer& layer) {
  for (const Sdk::BannerState& banner : Sdk::AdMediation::VisibleBanners()) {
    const Rect strip = FromTopLeft(banner.rect);
    layer.AddRect(strip, kBannerStrip);
    // Cuts off a label wider than the strip. The clip must be popped before the next banner, or it
    // would cut that one too.
    layer.PushClip(strip);
    // 40% of the strip's height but at least 8 pixels: a strip 50 high gets 20, one 15 high gets 8
    // instead of 6.
    AddCentredText(layer, {banner.label, std::max(8.0f, strip.height * 0.4f), kBannerText, true}, strip);
    layer.PopClip();
  }
}

void PaintMovie(PaintLayer& layer) {
  Sdk::MoviePanelState movie;
  if (!Sdk::MoviePlayer::TryGetPanel(movie)) return;
  const Vector2Int screen{Screen::Width(), Screen::Height()};
  layer.AddRect({0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)}, movie.background);
  std::shared_ptr<Texture2D> picture = Sdk::MoviePlayer::CurrentFrame();
  // With no picture to show, the background alone covers the screen.
  if (!picture) return;
  const Rect placed = MovieLayout::Place(movie.size, screen, movie.scaling);
  // Bottom-left, top-left, top-right, bottom-right: the same order as the board corners below.
  const Vector3 corners[4] = {{placed.x, placed.y, 0},
                              {placed.x, placed.YMax(), 0},
                              {placed.XMax(), placed.YMax(), 0},
                              {placed.XMax(), placed.y, 0}};
  layer.AddQuad(corners, Color::White(), std::move(picture));
}

void PaintReviewSheet(PaintLayer& layer) {
  if (!Sdk::ReviewManager::IsReviewSheetShown()) return;
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  const Rect sheet{w * 0.1f, 0, w * 0.8f, h * 0.35f};
  layer.AddRect(sheet, kSheet);
  const float size = ScreenShortSide() * 0.045f;
  // On a 600-pixel-high screen the sheet is 210 high with its middle at 105; the title is centred
  // at 147 and the note at 73.5.
  Rect title = sheet;
  title.y += sheet.height * 0.2f;
  AddCentredText(layer, {"Rate this game", size, kSheetText, true}, title);
  Rect note = sheet;
  note.y -= sheet.height * 0.15f;
  AddCentredText(layer, {"Store review · test sheet", size * 0.6f, kSheetText}, note);
}

void PaintFullscreenAd(PaintLayer& layer) {
  Sdk::FullscreenAdState ad;
  if (!Sdk::AdMediation::TryGetFullscreenAd(ad)) return;
  const Rect screen = FromTopLeft(ad.screen);
  layer.AddRect(screen, kAdBackground);
  const float size = ScreenShortSide() * 0.06f;
  Rect labelBox = screen;
  labelBox.y += size;
  AddCentredText(layer, {ad.label, size, kAdText, true}, labelBox);
  Rect countdownBox = screen;
  countdownBox.y -= size;
  // Rounded up, so 2.3 seconds reads as 3 and 0 appears only when no time is left.
  AddCentredText(layer, {fmt::format("Closes in {:.0f} s", std::ceil(ad.secondsLeft)), size * 0.6f, kCountdownText},
                 countdownBox);
  const Rect close = FromTopLeft(ad.closeButton);
  layer.AddRect(close, kCloseButton);
  AddCentredText(layer, {"X", close.height * 0.6f, kCloseCross, true}, close);
}

// The board, its label scaled to fit the board's width and height.
void PaintBoard(PaintLayer& layer, const Sdk::AdPlacement& placement) {
  const std::array<Vector3, 4> corners = AdBoard::Corners(placement);
  layer.AddQuad(corners.data(), kBoard);
  const Vector3 across = corners[3] - corners[0], up = corners[1] - corners[0];
  const float width = glm::length(across), height = glm::length(up);
  // A board without width or height gets no label, as the divisions below would be by zero.
  if (width <= 0 || height <= 0) return;
  // 32 is only the size the label is measured at; the scale below sets its size in the world.
  const TextRun run{placement.Label(), 32, kBoardText, true};
  const Vector2 measured = PaintList::MeasureText(run);
  if (measured.x <= 0) return;
  // The tighter of 90% of the width and half the height wins. On a 4 x 2 board, a label measuring
  // 320 pixels gets min(3.6 / 320, 1 / 32) = 0.01125 units per pixel.
  const float unitsPerPixel = std::min(width * 0.9f / measured.x, height * 0.5f / run.size);
  // Each axis is the world step for one text pixel along the board's own edges, so the label turns
  // with the board.
  const Vector3 xAxis = across / width * unitsPerPixel, yAxis = up / height * unitsPerPixel;
  const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  layer.AddText(run, centre - xAxis * (measured.x * 0.5f) - yAxis * (run.size * 0.35f), xAxis, yAxis);
}
}  // namespace

void SdkPainter::Paint(PaintList& list) {
  // Added even when nothing is on screen.
  PaintLayer& screen = list.AddLayer(PaintSpace::Screen, kSortingOrder);
  PaintBanners(screen);
  PaintMovie(screen);
  PaintReviewSheet(screen);
  PaintFullscreenAd(screen);

  // Created at the first placement that shows an ad, so without one there is no world layer. No
  // layer is added after it while the pointer is in use.
  PaintLayer* world = nullptr;
  for (const Sdk::AdPlacement* placement : LiveInstances<Sdk::AdPlacement>::OnActiveObjects()) {
    if (!placement->IsShowingAd()) continue;
    if (!world) world = &list.AddLayer(PaintSpace::World, kSortingOrder);
    PaintBoard(*world, *placement);
  }
}

}  // namespace Engine::SdkView
