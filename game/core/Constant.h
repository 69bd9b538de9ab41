/*
 * Gathers the key strings under which progress and options are stored, plus accessors for the
 * configured links. The keys are inline statics, so all includers share one object for each. The
 * text on the right is what storage sees, so changing it cuts a player off from values already
 * saved.
 */
#pragma once
#include <string>

namespace game {

/// Names of the stored preference keys, and the game's fixed links (settings "links.*").
struct Constant {
    // Counts wins: Progress adds one for each, replays after the wrap included.
    static inline const std::string levelCompleted = "LevelCompleted";
    static inline const std::string totalPlayerUnlocked = "TotalPlayerUnlocked";
    // Counts from 1; readers use 1 when nothing is stored.
    static inline const std::string levelSelected = "LevelSelected";
    static inline const std::string playerSelected = "PlayerSelected";
    // Grows by 10 with each win in Progress::AdvanceAfterWin.
    static inline const std::string playerCash = "PlayerCash";
    static inline const std::string playerUnlocked = "PlayerUnlocked";
    static inline const std::string rateGame = "RateGame";
    static inline const std::string enableCount = "EnableCount";
    // Holds 1 once the player is past the tutorial, which also stops the level shift in Progress
    // from running again.
    static inline const std::string tutorial = "Tutorial";
    static inline const std::string rateURL = "RateURL";
    // Only a prefix: the level number is appended, so level 3 uses "LevelVariant3".
    static inline const std::string levelVariant = "LevelVariant";
    // Holds 1 once the old players' variants have been migrated.
    static inline const std::string levelVariantOldUser = "LevelVariantOldUser";
    // The stored key is "Sound", not the member's name.
    static inline const std::string SoundVolume = "Sound";
    static inline const std::string Vibration = "Vibration";
    static inline const std::string AndriodAppId = "AndriodAppId";
    static inline const std::string IosAppId = "IosAppId";
    static inline const std::string AndriodBanner = "AndriodBanner";
    static inline const std::string IosBanner = "IosBanner";
    static inline const std::string AndriodInterstitial = "AndriodInterstitial";
    static inline const std::string IosInterstitial = "IosInterstitial";
    static inline const std::string AndroidRewarded = "AndroidRewarded";
    static inline const std::string IosRewarded = "IosRewarded";
    static inline const std::string Andriod_VAds = "Andriod_VAds";
    static inline const std::string Ios_VAds = "Ios_VAds";

    // The links are read from the settings once, on first use.
    static const std::string& m_MoreGames();
    static const std::string& m_PrivacyPolicy();
    static const std::string& m_SocialLike();
    static const std::string& m_SocialShare();
};

}  // namespace game
