/*
 * Maps item types to preprocessors, stored as void pointers so that one map holds them all.
 */
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "game/Scripts/Pool/PreprocessorPool/ITypedPreprocessorsAggregator.h"

namespace KalvoraGames::Zelvane {

class TypedPreprocessorsAggregator final : public ITypedPreprocessorsAggregator {
public:
    using ITypedPreprocessorsAggregator::AddPreprocessor;

    // Clears the registry.
    void Dispose() override { _typeRegisteredPreprocessors.clear(); }

protected:
    void AddPreprocessor(std::type_index type, std::shared_ptr<void> preprocessor) override {
        _typeRegisteredPreprocessors[type] = std::move(preprocessor);
    }
    // Returns a shared pointer, so a preprocessor being awaited stays alive even if its entry is
    // replaced or cleared meanwhile.
    std::shared_ptr<void> FindPreprocessor(std::type_index type) const override {
        const auto found = _typeRegisteredPreprocessors.find(type);
        return found == _typeRegisteredPreprocessors.end() ? nullptr : found->second;
    }

private:
    // Each value was an IPoolItemPreprocessor of its key's type before erasure, which makes the
    // cast back in Find valid.
    std::unordered_map<std::type_index, std::shared_ptr<void>> _typeRegisteredPreprocessors;
};

}  // namespace KalvoraGames::Zelvane
