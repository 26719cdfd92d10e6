#pragma once

namespace quav {

/// Why a rewarded video is played. The host hands the number back when the video has been watched.
enum class VideoAdsRequestSourceEnum : int {
    BonusMoney = 1,
    SkipVideoRewardWait = 2,
};

}  // namespace quav
