#pragma once
// FadeType: how the curtain darkens the screen. Standard is an alpha fade; any other kind
// is the wipe of the curtain's fill image.
namespace ORBEX {

enum class FadeType { Standard = 0, FillAmount = 1, Animation = 2 };
const char* FadeTypeName(FadeType type);

}  // namespace ORBEX
