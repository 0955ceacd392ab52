#pragma once
// InWorldBannerType: the shapes of in-world ad surfaces; a slot takes only placements of its type.
namespace InWorldAds {

enum class InWorldBannerType { Video_4_3 = 0, Video_16_9 = 1, Billboard_970_250 = 2, Billboard_728_90 = 3 };

}  // namespace InWorldAds
