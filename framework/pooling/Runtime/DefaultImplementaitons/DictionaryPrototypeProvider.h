#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "framework/pooling/Runtime/Exceptions/PoolKeyNotResolvedException.h"
#include "framework/pooling/Runtime/IPrototypeProvider.h"

namespace KalvoraGames::Pooling {

// Prototypes from a dictionary the provider shares with its creator (not copied, so later
// changes show). Get of an absent key throws PoolKeyNotResolvedException at the call.
template <class T>
class DictionaryPrototypeProvider : public IPrototypeProvider<T> {
public:
    using Map = std::unordered_map<std::string, std::shared_ptr<T>>;

    explicit DictionaryPrototypeProvider(std::shared_ptr<Map> prototypes)
        : _prototypes(std::move(prototypes)) {}

    Engine::Task<std::shared_ptr<T>> Get(std::string key) override {
        auto it = _prototypes ? _prototypes->find(key) : typename Map::iterator{};
        if (!_prototypes || it == _prototypes->end()) {
            throw PoolKeyNotResolvedException(key, PoolException::EmptyInner());
        }
        return Engine::Task<std::shared_ptr<T>>::FromResult(it->second);
    }

    void Release(const std::string&) override {}

private:
    std::shared_ptr<Map> _prototypes;
};

}  // namespace KalvoraGames::Pooling
