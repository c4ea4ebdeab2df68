#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AsyncOperationStatus.h"
#include "engine/Assets/RequestedAssetType.h"
#include "engine/Core/Object.h"

namespace Engine {

class KeyedAssetStore;
class AsyncOperationHandle;

// The shared state of one operation of the keyed asset store (a load or a download),
// behind every copy of its AsyncOperationHandle. The store fills it in; handles read it.
struct AssetOperationState {
    enum class Kind { Load, Download };

    Kind kind = Kind::Load;
    // The key of a load; the key or label of a download.
    std::string key;
    // The type a load asks for.
    RequestedAssetType requested;
    // Null once the store is gone or the operation has ended.
    KeyedAssetStore* store = nullptr;

    AsyncOperationStatus status = AsyncOperationStatus::InProgress;
    // Frames the operation takes, counted from the frame it started in.
    int frames = 1;
    int startFrame = 0;
    std::shared_ptr<Object> result;
    std::exception_ptr error;
    // A succeeded load holds one count of its key until released.
    bool released = false;
    std::vector<std::function<void(const AsyncOperationHandle&)>> completed;
};

}  // namespace Engine
