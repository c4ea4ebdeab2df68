#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/Base/Runtime/Progress/IProgress.h"

namespace KalvoraGames::AssetService {

// The progress of n operations run side by side: each has a sink of its own, and every
// report of one sets its entry and reports the mean of all entries to the outer sink.
class CombinedProgress : public std::enable_shared_from_this<CombinedProgress> {
public:
    CombinedProgress(std::shared_ptr<Base::IProgress<float>> outer, std::size_t count)
        : _outer(std::move(outer)), _entries(count, 0.0f) {}

    // The sink of entry `index`; null when there is no outer sink.
    std::shared_ptr<Base::IProgress<float>> Item(std::size_t index) {
        if (!_outer) {
            return nullptr;
        }
        return std::make_shared<ItemSink>(shared_from_this(), index);
    }

private:
    class ItemSink : public Base::IProgress<float> {
    public:
        ItemSink(std::shared_ptr<CombinedProgress> owner, std::size_t index)
            : _owner(std::move(owner)), _index(index) {}
        void Report(float value) override { _owner->Set(_index, value); }

    private:
        std::shared_ptr<CombinedProgress> _owner;
        std::size_t _index;
    };

    void Set(std::size_t index, float value) {
        _entries[index] = value;
        float sum = 0.0f;
        for (float entry : _entries) {
            sum += entry;
        }
        _outer->Report(sum / static_cast<float>(_entries.size()));
    }

    std::shared_ptr<Base::IProgress<float>> _outer;
    std::vector<float> _entries;
};

}  // namespace KalvoraGames::AssetService
