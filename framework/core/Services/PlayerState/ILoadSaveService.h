#pragma once

#include <any>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/Core/TypeName.h"
#include "engine/DI/IDisposable.h"
#include "framework/core/Services/PlayerState/StoredValueConverter.h"

namespace KalvoraGames::Core {

// The key-value store of the player's progress. Values set during a run are kept as they are
// (a std::shared_ptr comes back as the very same object); values read from the saved file
// come back converted to the type asked for.
class ILoadSaveService : public virtual Engine::IDisposable {
public:
    // How the store turns a saved JSON object into the caller's type.
    struct ReadRequest {
        const std::type_info& type;
        std::string typeName;
        // Parses the JSON text and builds a new value of `type`; throws the JSON library's
        // exception when the text does not fit the type.
        std::any (*fromJsonText)(const std::string& text);
    };
    // How the store writes a value of the caller's type as JSON.
    using ToJsonFunction = nlohmann::ordered_json (*)(const std::any& value);

    // False (and TData's default value) when the key is absent. A value loaded from the file
    // as a JSON object is converted to TData: a conversion failure is logged and rethrown.
    // Any other value must be a TData: otherwise InvalidCastException, not logged.
    template <class TData>
    bool TryGet(const std::string& key, TData& value) {
        std::any stored;
        if (!TryGetCore(key, ReadRequest{typeid(TData), DisplayName<TData>(), &FromJsonText<TData>},
                        stored)) {
            value = TData{};
            return false;
        }
        value = std::any_cast<TData>(std::move(stored));
        return true;
    }

    // Stores the value under the key (replacing) and marks the store changed; the file is
    // written at the next frame update.
    template <class TData>
    void Set(const std::string& key, TData value) {
        static_assert(!std::is_pointer_v<TData>, "Store values or std::shared_ptr, not raw pointers");
        SetCore(key, std::any(std::move(value)), &ToJson<TData>);
    }

    // Forgets every key in memory. Does not mark the store changed: the file keeps its
    // content until the next Set writes it.
    virtual void DeleteData() = 0;

protected:
    // True with `result` holding a value of exactly request.type when the key exists.
    virtual bool TryGetCore(const std::string& key, const ReadRequest& request, std::any& result) = 0;
    virtual void SetCore(const std::string& key, std::any value, ToJsonFunction toJson) = 0;

private:
    // A shared record is named after the record.
    template <class T>
    struct Pointee {
        using type = T;
    };
    template <class T>
    struct Pointee<std::shared_ptr<T>> {
        using type = T;
    };

    template <class TData>
    static std::string DisplayName() {
        return Engine::ShortTypeName<typename Pointee<TData>::type>();
    }
    template <class TData>
    static std::any FromJsonText(const std::string& text) {
        return std::any(StoredValueConverter<TData>::FromJson(nlohmann::ordered_json::parse(text)));
    }
    template <class TData>
    static nlohmann::ordered_json ToJson(const std::any& value) {
        return StoredValueConverter<TData>::ToJson(std::any_cast<const TData&>(value));
    }
};

}  // namespace KalvoraGames::Core
