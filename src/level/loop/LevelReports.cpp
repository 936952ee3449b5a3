/*
 * Passes the events of a level on to the analytics services and keeps a little state in
 * Preferences between levels. LevelName builds the key that ties these reports together. Started
 * comes first and is followed by Ended or Quit, while Won adds the gold and the chapter progress
 * of a win.
 */
#include "level/loop/LevelReports.h"

#include <fmt/core.h>

#include "foundation/config/LevelData.h"
#include "foundation/data/SharedPreferenceKeys.h"
#include "foundation/online/APIController.h"
#include "foundation/online/FirebaseServiceController.h"
#include "platform/Analytics.h"
#include "platform/Preferences.h"

namespace zestora {
namespace {

constexpr char kQuitKey[] = "on_click_quit";
constexpr char kLossesKeyPrefix[] = "tracking_first_win_stage";
constexpr int kFirstUntrackedChapter = 20;

void TrackingFirstWinStage(const std::string& levelName, bool isWin) {
    Preferences& preferences = Preferences::Instance();
    const std::string key = kLossesKeyPrefix + levelName;
    // The stored number counts losses, so the current attempt is added on top. After two losses
    // the key holds 2, and a win reports 3 and deletes the key. The level name includes the state,
    // so each state has a count of its own.
    const int attempts = preferences.GetInt(key) + 1;
    if (!isWin) {
        preferences.SetInt(key, attempts);
        return;
    }
    APIController::Instance().TrackFirstWin(levelName, attempts);
    preferences.DeleteKey(key);
}

}  // namespace

std::string LevelName(const LevelData& level) {
    return fmt::format("{}_{}_{}", level.chapter, level.id, level.State());
}

void LevelReports::Started(const LevelData& level) {
    // Quit sets this key to 1, so it remains set until another level starts.
    Preferences::Instance().DeleteKey(kQuitKey);
    LogEvent(StandardEvent::kLevelStart, {{StandardParameter::kLevelName, LevelName(level)}});
    APIController::Instance().TrackLevel(LevelName(level), LevelEvent::Start);
}

void LevelReports::Ended(const LevelData& level, bool isWin) {
    APIController::Instance().TrackLevel(LevelName(level), isWin ? LevelEvent::Win : LevelEvent::Lose);
    TrackingFirstWinStage(LevelName(level), isWin);
}

void LevelReports::Quit(const LevelData& level) {
    LogEvent("pause_panel", {{"quit_level", 1}});
    Preferences::Instance().SetInt(kQuitKey, 1);
    APIController::Instance().TrackLevel(LevelName(level), LevelEvent::Quit);
}

void LevelReports::Won(const LevelData& level, int gold) {
    Preferences& preferences = Preferences::Instance();
    const FirebaseServiceController& analytics = FirebaseServiceController::Instance();
    // The best chapter can only rise. With 3 stored, a win in chapter 4 stores 4 and updates the
    // property, while a replay of chapter 2 changes neither. Chapters from 20 up are left out.
    if (level.chapter < kFirstUntrackedChapter && preferences.GetInt(kBestChapterKey) < level.chapter) {
        preferences.SetInt(kBestChapterKey, level.chapter);
        analytics.FASetUserProperty("Store", std::to_string(level.chapter));
    }
    analytics.TrackingEarnGold("win.level", gold);
}

void LevelReports::BoosterUsed(const LevelData& level, const std::string& boosterName) {
    FirebaseServiceController::Instance().TrackingBooster(boosterName, LevelName(level));
}

}  // namespace zestora
