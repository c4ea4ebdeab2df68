/*
 * Keeps the player's inventory in memory, where a test can read or replace it directly. Loading
 * gives out a copy, so edits to it reach the record only through a save.
 */
#pragma once

#include <utility>

#include "game/Scripts/PlayerState/IPlayerStateService.h"

namespace Testing {

// Holds one inventory record and counts its saves; the level records are fixed.
class FakePlayerStateService final : public KalvoraGames::Zelvane::IPlayerStateService {
public:
    using InventoryData = KalvoraGames::Zelvane::InventoryData;
    using LevelData = KalvoraGames::Zelvane::LevelData;

    explicit FakePlayerStateService(InventoryData data) : saved(std::move(data)) {}
    int LoadLevelId() override { return 1; }
    int LoadRestrictedLevelId() override { return 1; }
    bool IsDirtyFinishLevel() override { return false; }
    InventoryData LoadInventoryData() override { return saved; }
    // Counts a save even when the data equals what was already held.
    void SaveInventoryData(const InventoryData& data) override {
        saved = data;
        ++saves;
    }
    void SaveLevelData(const LevelData&) override {}
    void SetDirtyFinishLevel(bool) override {}

    InventoryData saved;
    int saves = 0;
};

}  // namespace Testing
