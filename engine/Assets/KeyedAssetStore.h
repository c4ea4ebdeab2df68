#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Assets/AssetCatalog.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Assets/AsyncOperationHandle.h"
#include "engine/Assets/RequestedAssetType.h"
#include "engine/Assets/ResourceLocation.h"

namespace Engine {

class TextureAsset;

// The keyed asset store: assets of the catalogue (content/catalog.json) addressed by key or
// label, loaded asynchronously through operation handles.
//
// Loads. LoadAssetAsync starts an operation that ends on a later frame (1 frame by default;
// see SetLoadFrames): it reports its progress (elapsed frames / frames) and then succeeds
// with the asset, or fails for an unknown key, a broken file (SerializationException naming
// the file) or an asset that is not of the requested type. The file is read when the
// operation ends. Operations are advanced by a ticker on TaskScheduler::Main() in the
// Update phase, before the tasks waiting on that phase resume, and also whenever a handle
// is read after its frame has come.
//
// Handle counting. Every succeeded load holds one count of its key; Release gives it back.
// While a key has counts, loads of it share one asset object; when the last count goes the
// asset is unloaded (a prefab's template is destroyed, other assets are marked destroyed).
// Releasing a load still in progress abandons it (it fails) without touching the counts.
//
// Downloads. Content is local unless a test says otherwise (SetDownloadSize): a key then
// has bytes left to download until a load of it or a dependency download of one of its
// labels succeeds.
//
// Main thread only.
class KeyedAssetStore {
public:
    explicit KeyedAssetStore(std::string contentFolder);
    explicit KeyedAssetStore(AssetCatalog catalog);
    // Fails every operation still in progress.
    ~KeyedAssetStore();
    KeyedAssetStore(const KeyedAssetStore&) = delete;
    KeyedAssetStore& operator=(const KeyedAssetStore&) = delete;

    // The program's store, over ContentFolder::Current(), made on first use.
    static std::shared_ptr<KeyedAssetStore> Main();
    // Replaces the program's store (null: the next Main() makes a new one).
    static void SetMain(std::shared_ptr<KeyedAssetStore> store);

    const AssetCatalog& catalog() const { return _store.catalog(); }

    // A load of the key's asset as its catalogue kind (prefab template, TextAsset,
    // SpriteAsset, TextureAsset or ConfigAsset).
    AsyncOperationHandle LoadAssetAsync(const std::string& key);
    // A load that fails unless the asset is (or, for a component type, its prefab has) a T.
    AsyncOperationHandle LoadAssetAsync(const std::string& key, const RequestedAssetType& type);
    template <class T>
    AsyncOperationHandle LoadAssetAsync(const std::string& key) {
        return LoadAssetAsync(key, RequestedAssetType::Of<T>());
    }

    // A configuration asset read at once (for scene components that read theirs when they
    // start); throws as AssetStore::LoadConfig.
    template <class T>
    T LoadConfigNow(const std::string& key) {
        return _store.LoadConfig<T>(key);
    }

    // An image (texture or sprite) read at once; throws AssetException for an unknown key or
    // another kind, SerializationException for a file that is not a PNG image.
    std::shared_ptr<TextureAsset> LoadTextureNow(const std::string& key);
    // A configuration asset's document read at once, with the file it came from.
    Json LoadConfigJsonNow(const std::string& key, std::string& file);

    // Gives back the handle's count (see above). An invalid handle is logged as an error.
    void Release(const AsyncOperationHandle& handle);

    // The locations of a key, or of every asset with the label, in catalogue order; empty
    // when the name is neither. Answers at once.
    std::vector<ResourceLocation> LoadResourceLocations(const std::string& keyOrLabel) const;
    // Bytes left to download for a key or for every asset with the label; 0 when all of it
    // is here. Throws AssetException for a name that is neither a key nor a label.
    std::int64_t GetDownloadSize(const std::string& keyOrLabel) const;
    // Downloads what the key or label still lacks; the operation ends like a load (frames,
    // failure) with no result, and holds no count. Fails for a name that is neither.
    AsyncOperationHandle DownloadDependenciesAsync(const std::string& keyOrLabel);

    // ---- test controls ----
    // Frames every operation takes from now on (0: it ends at the first read); default 1.
    void SetLoadFrames(int frames);
    // Frames the operations of one key (or label, for downloads) take; overrides the above.
    void SetLoadFrames(const std::string& keyOrLabel, int frames);
    // Loads of the key, and downloads of the key or label, fail while set.
    void SetFailing(const std::string& keyOrLabel, bool failing);
    // Makes a key remote with that many bytes left to download (0: here).
    void SetDownloadSize(const std::string& key, std::int64_t bytes);

    // ---- observations ----
    // Loads of the key started since the store was made.
    int StartedLoadCount(const std::string& key) const;
    // Counts of the key held by unreleased succeeded loads.
    int HandleCount(const std::string& key) const;
    std::size_t PendingOperationCount() const { return _pending.size(); }

    // Ends every operation whose frame has come (the ticker calls it).
    void Update();
    // Ends the operation now if its frame has come (or `force`); used by the handles.
    void Advance(const std::shared_ptr<AssetOperationState>& operation, bool force);

private:
    struct KeyState {
        std::shared_ptr<Object> asset;
        int handles = 0;
        int startedLoads = 0;
    };

    std::shared_ptr<AssetOperationState> Start(AssetOperationState::Kind kind, const std::string& key,
                                               const RequestedAssetType& type);
    void Finish(const std::shared_ptr<AssetOperationState>& operation);
    void RunLoad(AssetOperationState& operation);
    void RunDownload(AssetOperationState& operation);
    std::shared_ptr<Object> LoadObject(const AssetEntry& entry);
    void Unload(const std::string& key);
    bool IsFailing(const std::string& key) const;
    bool IsDue(const AssetOperationState& operation) const;
    void EnsureTicker();

    AssetStore _store;
    std::unordered_map<std::string, KeyState> _keys;
    std::unordered_map<std::string, std::int64_t> _downloadSizes;
    std::unordered_map<std::string, int> _framesByKey;
    std::unordered_set<std::string> _failing;
    std::vector<std::shared_ptr<AssetOperationState>> _pending;
    int _defaultFrames = 1;
    std::uint64_t _ticker = 0;
    int _lastTickFrame = 0;
};

}  // namespace Engine
