#pragma once

#include <memory>

#include "engine/ConfigTables/IConfigRowFactory.h"

namespace ConfigTables {

// Makes the typed rows of one accessor class for the store.
template <class TRow>
class ConfigRowFactory final : public Engine::IConfigRowFactory {
public:
    std::unique_ptr<Engine::ConfigRow> NewEntity(const Engine::ConfigTable& table) const override {
        return std::make_unique<TRow>(table);
    }
    std::unique_ptr<Engine::ConfigRow> NewEntity(const Engine::ConfigTable& table,
                                                 Engine::ConfigId id) const override {
        return std::make_unique<TRow>(table, id);
    }
};

}  // namespace ConfigTables
