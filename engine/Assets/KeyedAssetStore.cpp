/*
 * Runs keyed loads and downloads as pending operations that the frame ticker, a handle read or a
 * forced wait brings to an end. Start queues an operation with its frame budget; Advance passes it
 * to Finish once due, and Finish does the work, turns an exception into a failed status and then
 * calls the handlers. Loads share per-key state in _keys, whose count decides when Unload drops
 * the asset. Failure marks are looked up when an operation ends, not when it starts.
 */
#include "engine/Assets/KeyedAssetStore.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/Assets/AssetException.h"
#include "engine/Assets/ConfigAsset.h"
#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/SpriteAsset.h"
#include "engine/Assets/TextAsset.h"
#include "engine/Assets/TextureAsset.h"
#include "engine/Core/Console.h"
#include "engine/Loop/Time.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/TaskScheduler.h"

namespace Engine {
namespace {

// Returns a reference so that Main can fill the slot and SetMain can replace it.
std::shared_ptr<KeyedAssetStore>& MainStore() {
    static std::shared_ptr<KeyedAssetStore> store;
    return store;
}

std::string Stem(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

AssetException Error(const std::string& text) {
    return AssetException("KeyedAssetStore: " + text);
}

}  // namespace

// The scheduler is made first so that it outlives a store kept in a static (Main()).
KeyedAssetStore::KeyedAssetStore(std::string contentFolder) : _store(std::move(contentFolder)) {
    Tasks::TaskScheduler::Main();
}

KeyedAssetStore::KeyedAssetStore(AssetCatalog catalog) : _store(std::move(catalog)) {
    Tasks::TaskScheduler::Main();
}

KeyedAssetStore::~KeyedAssetStore() {
    // The ticker's lambda captures this, so it must not stay registered after the store is gone.
    if (_ticker != 0) {
        Tasks::TaskScheduler::Main().RemoveTicker(_ticker);
    }
    // Handles can outlive the store. Clearing the store pointer keeps their later reads from
    // calling into a destroyed object; completion handlers are not called here.
    for (const auto& operation : _pending) {
        operation->status = AsyncOperationStatus::Failed;
        operation->error =
            std::make_exception_ptr(Error("the store was destroyed before '" + operation->key + "' ended"));
        operation->store = nullptr;
    }
}

std::shared_ptr<KeyedAssetStore> KeyedAssetStore::Main() {
    auto& store = MainStore();
    if (!store) {
        store = std::make_shared<KeyedAssetStore>(ContentFolder::Current());
    }
    return store;
}

void KeyedAssetStore::SetMain(std::shared_ptr<KeyedAssetStore> store) {
    MainStore() = std::move(store);
}

AsyncOperationHandle KeyedAssetStore::LoadAssetAsync(const std::string& key) {
    RequestedAssetType any = RequestedAssetType::Of<Object>();
    // This name is only text for the wrong-type error raised in RunLoad.
    any.fullName = "any asset";
    return LoadAssetAsync(key, any);
}

AsyncOperationHandle KeyedAssetStore::LoadAssetAsync(const std::string& key, const RequestedAssetType& type) {
    // Counted at the start, so loads that later fail are included. The check keeps unknown keys
    // from creating entries in _keys.
    if (_store.Contains(key)) {
        ++_keys[key].startedLoads;
    }
    return AsyncOperationHandle(Start(AssetOperationState::Kind::Load, key, type));
}

AsyncOperationHandle KeyedAssetStore::DownloadDependenciesAsync(const std::string& keyOrLabel) {
    return AsyncOperationHandle(Start(AssetOperationState::Kind::Download, keyOrLabel, {}));
}

std::shared_ptr<AssetOperationState> KeyedAssetStore::Start(AssetOperationState::Kind kind,
                                                            const std::string& key,
                                                            const RequestedAssetType& type) {
    auto operation = std::make_shared<AssetOperationState>();
    operation->kind = kind;
    operation->key = key;
    operation->requested = type;
    operation->store = this;
    auto frames = _framesByKey.find(key);
    // The lookup uses the exact name passed in: frames set for a label apply to a download of that
    // label, not to loads of its assets. The budget is fixed here, so later SetLoadFrames calls
    // leave this operation alone.
    operation->frames = frames != _framesByKey.end() ? frames->second : _defaultFrames;
    operation->startFrame = Time::frameCount();
    _pending.push_back(operation);
    EnsureTicker();
    return operation;
}

void KeyedAssetStore::EnsureTicker() {
    // The ticker runs every frame while registered; one that has missed a frame was dropped
    // by a world reset (TaskScheduler::Clear) and is registered again.
    int frame = Time::frameCount();
    // With the last tick at frame 10, frames 10 and 11 are accepted. Frame 12 means a tick was
    // missed, and frame 3 means the counter was reset; both register again.
    if (_ticker != 0 && frame >= _lastTickFrame && frame <= _lastTickFrame + 1) {
        return;
    }
    auto& scheduler = Tasks::TaskScheduler::Main();
    if (_ticker != 0) {
        scheduler.RemoveTicker(_ticker);
    }
    // Set before the ticker first runs, so another Start in this frame sees the registration as
    // current and does not replace it.
    _lastTickFrame = frame;
    _ticker = scheduler.AddTicker(Tasks::PlayerLoopTiming::Update, [this] {
        _lastTickFrame = Time::frameCount();
        Update();
    });
}

bool KeyedAssetStore::IsDue(const AssetOperationState& operation) const {
    // An operation started at frame 5 with 3 frames is due from frame 8 on. With 0 frames it is
    // due at once.
    int frame = Time::frameCount();
    // A frame count below the start means the world was reset since: nothing left to wait for.
    return frame >= operation.startFrame + operation.frames || frame < operation.startFrame;
}

void KeyedAssetStore::Update() {
    // Works on a copy because Finish erases from _pending and handlers may start or release
    // operations. Operations started during the pass are not in the copy and wait for a later
    // update or read.
    auto pending = _pending;
    for (const auto& operation : pending) {
        Advance(operation, false);
    }
}

void KeyedAssetStore::Advance(const std::shared_ptr<AssetOperationState>& operation, bool force) {
    // An operation in the copy made by Update may have been ended by an earlier handler. The store
    // test also stops re-entry: during Finish the status is still InProgress but the store is
    // already null.
    if (operation->status != AsyncOperationStatus::InProgress || operation->store != this) {
        return;
    }
    if (force || IsDue(*operation)) {
        Finish(operation);
    }
}

void KeyedAssetStore::Finish(const std::shared_ptr<AssetOperationState>& operation) {
    // Taken off the list and detached before the work runs, so a handle read from inside the load
    // cannot finish the same operation twice.
    std::erase(_pending, operation);
    operation->store = nullptr;
    try {
        if (operation->kind == AssetOperationState::Kind::Load) {
            RunLoad(*operation);
        } else {
            RunDownload(*operation);
        }
        operation->status = AsyncOperationStatus::Succeeded;
    } catch (...) {
        operation->result = nullptr;
        operation->error = std::current_exception();
        operation->status = AsyncOperationStatus::Failed;
    }
    // The final status is set before this point, so handlers see the outcome. A handler added from
    // inside one of them is called at once by AddCompletedHandler and does not alter the list
    // being walked.
    auto handlers = std::move(operation->completed);
    operation->completed.clear();
    AsyncOperationHandle handle(operation);
    for (auto& handler : handlers) {
        try {
            handler(handle);
        } catch (const std::exception& error) {
            Console::Exception(error);
        }
    }
}

bool KeyedAssetStore::IsFailing(const std::string& key) const {
    if (_failing.contains(key)) {
        return true;
    }
    // A mark on a label also fails each asset carrying it: marking "ui" makes a load of a key
    // labelled "ui" fail.
    const AssetEntry* entry = _store.catalog().Find(key);
    return entry != nullptr &&
           std::any_of(entry->labels.begin(), entry->labels.end(),
                       [&](const std::string& label) { return _failing.contains(label); });
}

void KeyedAssetStore::RunLoad(AssetOperationState& operation) {
    const AssetEntry* entry = _store.catalog().Find(operation.key);
    if (entry == nullptr) {
        throw Error("unknown asset key '" + operation.key + "'");
    }
    if (IsFailing(operation.key)) {
        throw Error("loading '" + operation.key + "' failed");
    }
    KeyState& state = _keys[operation.key];
    // An asset destroyed elsewhere is read again even while counts are held; those counts stay as
    // they are. Otherwise the loads share the object already here.
    if (!state.asset || state.asset->IsDestroyed()) {
        state.asset = LoadObject(*entry);
    }
    // The selected object may differ from the stored one, such as a component of a prefab;
    // state.asset keeps the whole asset so that Unload can release it.
    auto selected = operation.requested.select ? operation.requested.select(state.asset) : state.asset;
    if (!selected) {
        // With no counts held, nothing else would unload the asset after this failure. With counts
        // held, it must stay for the other loads.
        if (state.handles == 0) {
            Unload(operation.key);
        }
        throw Error("the asset '" + operation.key + "' is a " + ToString(entry->type) + ", not " +
                    operation.requested.fullName);
    }
    // Counted only after the last step that can refuse the load, so a failed operation owes no
    // Release.
    ++state.handles;
    _downloadSizes.erase(operation.key);
    operation.result = std::move(selected);
}

void KeyedAssetStore::RunDownload(AssetOperationState& operation) {
    auto locations = LoadResourceLocations(operation.key);
    if (locations.empty()) {
        throw Error("no asset has the key or label '" + operation.key + "'");
    }
    // One failing asset fails the whole download, and this is checked before the sizes are erased,
    // so a failed download leaves the remaining bytes unchanged.
    bool failing = _failing.contains(operation.key) ||
                   std::any_of(locations.begin(), locations.end(),
                               [&](const ResourceLocation& location) { return IsFailing(location.key); });
    if (failing) {
        throw Error("downloading '" + operation.key + "' failed");
    }
    for (const auto& location : locations) {
        _downloadSizes.erase(location.key);
    }
}

// Bypasses _keys and the operations: the result takes no count, is not shared with LoadAssetAsync,
// and needs no Release.
std::shared_ptr<TextureAsset> KeyedAssetStore::LoadTextureNow(const std::string& key) {
    const AssetEntry& entry = _store.Entry(key);
    if (entry.type != AssetType::Texture && entry.type != AssetType::Sprite) {
        throw AssetException("the asset '" + key + "' is not an image");
    }
    return TextureAsset::Load(Stem(entry.path), _store.catalog().FullPath(entry));
}

Json KeyedAssetStore::LoadConfigJsonNow(const std::string& key, std::string& file) {
    // Filled before the document is read, so the caller has the file name even when the read
    // throws.
    file = _store.catalog().FullPath(_store.Entry(key));
    return _store.LoadConfigJson(key);
}

std::shared_ptr<Object> KeyedAssetStore::LoadObject(const AssetEntry& entry) {
    const std::string path = _store.catalog().FullPath(entry);
    const std::string name = Stem(entry.path);
    switch (entry.type) {
        case AssetType::Prefab:
            // The prefab comes from _store, which is why Unload hands it back there instead of
            // marking it destroyed itself.
            return _store.LoadPrefab(entry.key);
        case AssetType::Text:
            return std::make_shared<TextAsset>(name, _store.LoadText(entry.key));
        case AssetType::Config:
            return std::make_shared<ConfigAsset>(name, path, _store.LoadConfigJson(entry.key));
        case AssetType::Texture:
            return TextureAsset::Load(name, path);
        case AssetType::Sprite:
            // The sprite gets a texture loaded for it alone; it is not entered in _keys and takes
            // no count.
            return std::make_shared<SpriteAsset>(name, TextureAsset::Load(name, path), entry.border);
    }
    throw Error("the asset '" + entry.key + "' has an unknown kind");
}

void KeyedAssetStore::Unload(const std::string& key) {
    auto it = _keys.find(key);
    if (it == _keys.end() || !it->second.asset) {
        return;
    }
    // The object's type tells prefab templates from other assets. Code still holding another kind
    // of asset keeps its pointer but will find it marked destroyed.
    if (std::dynamic_pointer_cast<SceneObject>(it->second.asset)) {
        _store.Release(key);
    } else {
        it->second.asset->MarkDestroyed();
    }
    // Only the asset is cleared: the entry stays so that startedLoads survives, and the next load
    // reads the file again.
    it->second.asset = nullptr;
}

void KeyedAssetStore::Release(const AsyncOperationHandle& handle) {
    if (!handle.IsValid()) {
        Console::Error("KeyedAssetStore: Release of an invalid operation handle");
        return;
    }
    const auto& operation = handle.state();
    if (operation->status == AsyncOperationStatus::InProgress) {
        if (operation->store != this) {
            Console::Error("KeyedAssetStore: Release of an operation of another store ('" + operation->key +
                           "')");
            return;
        }
        // Abandoned: it fails now and never takes a count.
        std::erase(_pending, operation);
        operation->store = nullptr;
        operation->status = AsyncOperationStatus::Failed;
        operation->error =
            std::make_exception_ptr(Error("'" + operation->key + "' was released before it ended"));
        // Handlers are dropped without being called, so abandoning an operation is not announced
        // as a completion.
        operation->completed.clear();
    } else if (operation->status == AsyncOperationStatus::Succeeded &&
               operation->kind == AssetOperationState::Kind::Load) {
        // Failed operations and downloads skip this branch because they hold no count. With two
        // loads of a key, the first release goes from 2 to 1 and keeps the asset; the second
        // reaches 0 and unloads it.
        auto it = _keys.find(operation->key);
        if (it != _keys.end() && it->second.handles > 0 && --it->second.handles == 0) {
            Unload(operation->key);
        }
    }
    // The flag lives in the shared state, so all copies of the handle become invalid and a second
    // Release is logged instead of taking another count.
    operation->released = true;
}

std::vector<ResourceLocation> KeyedAssetStore::LoadResourceLocations(const std::string& keyOrLabel) const {
    std::vector<ResourceLocation> locations;
    // A key wins over a label of the same name, and the label's assets are then not listed.
    if (const AssetEntry* entry = _store.catalog().Find(keyOrLabel)) {
        locations.push_back({entry->key, entry->type, entry->path});
        return locations;
    }
    for (const AssetEntry* entry : _store.catalog().WithLabel(keyOrLabel)) {
        locations.push_back({entry->key, entry->type, entry->path});
    }
    return locations;
}

std::int64_t KeyedAssetStore::GetDownloadSize(const std::string& keyOrLabel) const {
    auto locations = LoadResourceLocations(keyOrLabel);
    if (locations.empty()) {
        throw Error("no asset has the key or label '" + keyOrLabel + "'");
    }
    std::int64_t bytes = 0;
    for (const auto& location : locations) {
        // A key without an entry is local and adds nothing: sizes of 300 and none give 300.
        if (auto it = _downloadSizes.find(location.key); it != _downloadSizes.end()) {
            bytes += it->second;
        }
    }
    return bytes;
}

void KeyedAssetStore::SetLoadFrames(int frames) {
    // Negative values become 0, which makes an operation due as soon as it is advanced.
    _defaultFrames = std::max(0, frames);
}

void KeyedAssetStore::SetLoadFrames(const std::string& keyOrLabel, int frames) {
    _framesByKey[keyOrLabel] = std::max(0, frames);
}

// Also affects operations already in progress, since the set is consulted when they end.
void KeyedAssetStore::SetFailing(const std::string& keyOrLabel, bool failing) {
    if (failing) {
        _failing.insert(keyOrLabel);
    } else {
        _failing.erase(keyOrLabel);
    }
}

void KeyedAssetStore::SetDownloadSize(const std::string& key, std::int64_t bytes) {
    // Zero or less removes the entry, leaving the key in the same state as after a successful
    // download.
    if (bytes > 0) {
        _downloadSizes[key] = bytes;
    } else {
        _downloadSizes.erase(key);
    }
}

int KeyedAssetStore::StartedLoadCount(const std::string& key) const {
    // Uses find so that asking about a key never creates an entry; an unseen key reads as 0.
    auto it = _keys.find(key);
    return it == _keys.end() ? 0 : it->second.startedLoads;
}

int KeyedAssetStore::HandleCount(const std::string& key) const {
    auto it = _keys.find(key);
    return it == _keys.end() ? 0 : it->second.handles;
}

}  // namespace Engine
