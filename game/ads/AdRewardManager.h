#pragma once
#include "engine/scene/Reflection.h"

namespace game {

/// Turns the outcome of a rewarded video into what the feature that asked for it pays: a
/// feature writes `rewardType`, asks the ads facade for a video, and the ads script reports
/// here when the video closes. Keeps the ads code free of revives, hints and cash.
class AdRewardManager : public engine::Behaviour {
public:
    enum class RewardType : int { None = 0, Revive = 1, Hint = 2, SkipCheckpoint = 3, Reward2x = 4, CoinReward = 5, GemReward = 6 };

    /// The dispatcher every feature and the ads script use: the first live one.
    static inline engine::Ref<AdRewardManager> RM;

    RewardType rewardType = RewardType::None;

    void Awake() override;

    /// The ads script's report when a rewarded video closes: whether the reward was earned.
    void RewardMananger(bool Rewardstate);
    void Rewared();
    void FaildReward();
    /// The video asked for could not be shown (nothing loaded, or the network failed to show
    /// it): the feature that asked gets back to where the player can go on. A revive offer opens
    /// again; a hint's pause ends.
    void VideoNotShown();

    static void Reflect(engine::Reflection<AdRewardManager>& r);
};

}  // namespace game
