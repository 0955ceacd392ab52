#pragma once
// How a composite combines its members: all together (Join) or one after another (Append).
namespace Additions::TweenEffects {

enum class CompositeMode { Unknown = 0, Join = 1, Append = 2 };

}  // namespace Additions::TweenEffects
