#pragma once

#include <memory>
#include <string>

#include "engine/Tasks/Task.h"

namespace KalvoraGames::Pooling {

// Where a pool's prototypes come from. The provider owns them; Release tells it the pool
// has forgotten the key.
template <class T>
class IPrototypeProvider {
public:
    virtual ~IPrototypeProvider() = default;

    virtual Engine::Task<std::shared_ptr<T>> Get(std::string key) = 0;
    virtual void Release(const std::string& key) = 0;
};

}  // namespace KalvoraGames::Pooling
