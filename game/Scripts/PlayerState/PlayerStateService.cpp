/*
 * Reads and writes the player's progress through a key-value store, one entry per EPlayerStateKeys
 * member. Loads go through LoadOrSaveDefault with the default for that key, and saves go through
 * Set. The remaining helpers recognise a stored value of the wrong kind and log it together with
 * its raw text. When a debug panel exists, the constructor also connects its remove-save click to
 * deleting the store's data.
 */
#include "game/Scripts/PlayerState/PlayerStateService.h"

#include <fmt/format.h>

#include <cstdint>
#include <vector>

#include "foundation/Base/Runtime/Misc/Log.h"
#include "framework/core/Services/PlayerState/InvalidCastException.h"
#include "game/Scripts/DebugPanel/DebugPanelOptions.h"
#include "game/Scripts/Game/Level/LevelNumbers.h"
#include "game/Scripts/Misc/SharedConstants.h"

namespace KalvoraGames::Zelvane {
namespace {

// Tries to read the key as a T and writes it to text as JSON, so a string comes out in quotes.
// Returns false if the key is not found or holds another kind; exceptions other than
// InvalidCastException pass to the caller.
template <class T>
bool TryDescribe(Core::ILoadSaveService& store, const std::string& key, std::string& text) {
    try {
        T value{};
        if (store.TryGet(key, value)) {
            text = nlohmann::json(value).dump();
            return true;
        }
    } catch (const Core::InvalidCastException&) {
        // Not this kind: try the next.
    }
    return false;
}

}  // namespace

PlayerStateService::PlayerStateService(std::shared_ptr<Core::ILoadSaveService> loadSaveService,
                                       std::shared_ptr<IMaxLevelCountProvider> maxLevelCountProvider)
    : _loadSaveService(std::move(loadSaveService)), _maxLevelCountProvider(std::move(maxLevelCountProvider)) {
    if (DebugPanelOptions::Current() == nullptr) {
        return;
    }
    // Weakly: the event is process-wide and may outlive the store.
    std::weak_ptr<Core::ILoadSaveService> store = _loadSaveService;
    Engine::Event<>& removeSaveClicked = DebugPanelOptions::OnRemoveSaveClicked();
    // Handlers from an earlier service are dropped first, so one click deletes the data once,
    // through the newest store. This also removes any other subscriber to the event.
    removeSaveClicked.Clear();
    removeSaveClicked.Add([store] {
        if (auto alive = store.lock()) {
            alive->DeleteData();
        }
    });
}

int PlayerStateService::LoadLevelId() {
    return LoadOrSaveDefault(EPlayerStateKeys::LevelData, LevelData(DefaultLevelId)).LevelId;
}

int PlayerStateService::LoadRestrictedLevelId() {
    const int levelId = LoadLevelId();
    const int maxLevel =
        LevelNumbers::ValidMaxLevel(_maxLevelCountProvider->MaxLevel(), _maxLevelErrorLogged);
    // Only the returned number is wrapped; the saved one stays as it was, so a later change of the
    // maximum level wraps the original number again.
    return LevelNumbers::Wrap(levelId, maxLevel);
}

bool PlayerStateService::IsDirtyFinishLevel() {
    return LoadOrSaveDefault(EPlayerStateKeys::DirtyFinishLevel, false);
}

InventoryData PlayerStateService::LoadInventoryData() {
    const AirplaneConfigId& defaultPlane = SharedConstants::Player::DefaultInventoryAirplaneConfig;
    // The default plane is both the only owned plane and the current one. InventoryData copies the
    // ids, so this local list need not outlive the call.
    const std::vector<AirplaneConfigId> owned{defaultPlane};
    return LoadOrSaveDefault(EPlayerStateKeys::InventoryData, InventoryData(owned, defaultPlane));
}

void PlayerStateService::SaveInventoryData(const InventoryData& data) {
    Set(EPlayerStateKeys::InventoryData, data);
}

void PlayerStateService::SaveLevelData(const LevelData& data) {
    Set(EPlayerStateKeys::LevelData, data);
}

void PlayerStateService::SetDirtyFinishLevel(bool value) {
    Set(EPlayerStateKeys::DirtyFinishLevel, value);
}

bool PlayerStateService::IsWrongKind(const std::exception& error) {
    // The JSON base class covers both errors LevelData raises: a LevelId of "abc" gives a
    // type_error, and 3000000000, above int's maximum of 2147483647, gives an out_of_range.
    return dynamic_cast<const nlohmann::json::exception*>(&error) != nullptr ||
           dynamic_cast<const Core::InvalidCastException*>(&error) != nullptr;
}

void PlayerStateService::LogWrongKind(EPlayerStateKeys key, const std::exception& error) {
    // The store is read again while the message is built, so this must run before the default is
    // written, or the log would show the default instead of the bad data.
    Base::Log::Error(fmt::format(
        "The saved '{0}' cannot be read ({1}); data: {2}. It is replaced by the default, the rest of the "
        "player state is kept.",
        ToString(key), error.what(), StoredText(ToString(key))));
}

std::string PlayerStateService::StoredText(const std::string& key) {
    std::string text;
    Core::ILoadSaveService& store = *_loadSaveService;
    // The chain stops at the first type that reads, so the order decides the text if the store can
    // serve a value as more than one type. An empty result means that none of them worked.
    if (TryDescribe<nlohmann::json>(store, key, text) || TryDescribe<bool>(store, key, text) ||
        TryDescribe<std::int64_t>(store, key, text) || TryDescribe<std::uint64_t>(store, key, text) ||
        TryDescribe<double>(store, key, text) || TryDescribe<std::string>(store, key, text) ||
        TryDescribe<std::nullptr_t>(store, key, text)) {
        return text;
    }
    return "";
}

}  // namespace KalvoraGames::Zelvane
