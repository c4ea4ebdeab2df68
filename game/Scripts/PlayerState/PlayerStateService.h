#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/DI/Deps.h"
#include "framework/core/Services/PlayerState/ILoadSaveService.h"
#include "game/Scripts/Game/Level/IMaxLevelCountProvider.h"
#include "game/Scripts/PlayerState/EPlayerStateKeys.h"
#include "game/Scripts/PlayerState/IPlayerStateService.h"

namespace KalvoraGames::Zelvane {

// The game's only user of the player-state store: its keys, records and defaults. Holds no
// data of its own; every call goes to the store.
//
// A value of the wrong kind under a key (an old or hand-edited file) is logged once, naming
// the key and the data, and read as if nothing were saved: the default is returned and
// written over it. The other keys are kept as they were.
class PlayerStateService final : public IPlayerStateService {
public:
    using Inject = Engine::DI::Deps<Core::ILoadSaveService, IMaxLevelCountProvider>;

    static constexpr int DefaultLevelId = 1;

    // With the debug options panel present, its remove-save action is reset to clear only
    // this store's keys in memory (while the store lives).
    PlayerStateService(std::shared_ptr<Core::ILoadSaveService> loadSaveService,
                       std::shared_ptr<IMaxLevelCountProvider> maxLevelCountProvider);

    int LoadLevelId() override;
    int LoadRestrictedLevelId() override;
    bool IsDirtyFinishLevel() override;
    InventoryData LoadInventoryData() override;
    void SaveInventoryData(const InventoryData& data) override;
    void SaveLevelData(const LevelData& data) override;
    void SetDirtyFinishLevel(bool value) override;

    template <class TData>
    void Set(EPlayerStateKeys key, TData value) {
        _loadSaveService->Set(ToString(key), std::move(value));
    }
    // False, with the default value, when nothing usable is saved under the key.
    template <class TData>
    bool TryGet(EPlayerStateKeys key, TData& value) {
        try {
            return _loadSaveService->TryGet(ToString(key), value);
        } catch (const std::exception& error) {
            if (!IsWrongKind(error)) {
                throw;
            }
            LogWrongKind(key, error);
            value = TData{};
            return false;
        }
    }

private:
    template <class TData>
    TData LoadOrSaveDefault(EPlayerStateKeys key, TData defaultValue) {
        TData value;
        if (TryGet(key, value)) {
            return value;
        }
        Set(key, defaultValue);
        return defaultValue;
    }

    // A stored value that cannot be read as the record asked for.
    static bool IsWrongKind(const std::exception& error);
    void LogWrongKind(EPlayerStateKeys key, const std::exception& error);
    // The stored value as JSON text, for messages; "" when it is none of the plain kinds.
    std::string StoredText(const std::string& key);

    std::shared_ptr<Core::ILoadSaveService> _loadSaveService;
    std::shared_ptr<IMaxLevelCountProvider> _maxLevelCountProvider;
    bool _maxLevelErrorLogged = false;
};

}  // namespace KalvoraGames::Zelvane
