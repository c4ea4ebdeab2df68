#pragma once

#include "engine/ConfigTables/ConfigFieldKind.h"
#include "engine/ConfigTables/ConfigId.h"
#include "engine/ConfigTables/ConfigTable.h"

namespace ConfigTables {

// The cached field object of one accessor field: looked up in the table once, and
// dropped again when the field object itself is unloaded. A failed lookup (reported by
// the store) is not cached, so the next read asks again. Trivially destructible, so
// unload callbacks that run during shutdown never touch a destroyed object.
template <class TField>
struct ConfigFieldCache {
    const TField* field = nullptr;

    const TField* Get(const Engine::ConfigTable* table, Engine::ConfigId id, Engine::ConfigFieldKind kind) {
        if (field != nullptr) {
            return field;
        }
        if (table == nullptr) {
            return nullptr;
        }
        field = table->FindField<TField>(id, kind);
        if (field != nullptr) {
            field->OnUnload().Add([this] { field = nullptr; });
        }
        return field;
    }
};

}  // namespace ConfigTables
