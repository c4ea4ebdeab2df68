// "PlayerState.json" as the store opens it: an unusable file is kept aside, values are read
// back as the types the game asks for, and a change is written. Clean failures: the
// conversion errors TryGet documents (a JSON exception for a record that does not fit,
// InvalidCastException for a value of another type).
#include <memory>
#include <string>
#include <vector>

#include "engine/Events/Event.h"
#include "engine/Serialization/JsonText.h"
#include "engine/Storage/File.h"
#include "framework/core/Services/PlayerState/InvalidCastException.h"
#include "framework/core/Services/PlayerState/LoadSaveService.h"
#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzTarget.h"

namespace {

using KalvoraGames::Core::InvalidCastException;
using KalvoraGames::Core::LoadSaveService;

struct Record {
    std::vector<int> _unlockedAirplanesIds;
    int _currentAirplaneConfigId = 0;
    std::string Name;
    ZELVANE_STORED_RECORD(Record, _unlockedAirplanesIds, _currentAirplaneConfigId, Name)
};

class UpdateSender final : public KalvoraGames::Base::IUpdateSender {
public:
    Engine::EventHandle<float>& OnUpdate() override { return _update; }
    Engine::EventHandle<float>& OnFixedUpdate() override { return _other; }
    Engine::EventHandle<float>& OnLateUpdate() override { return _other; }
    void Frame() { _update.Invoke(1.0f / 60.0f); }

private:
    Engine::Event<float> _update;
    Engine::Event<float> _other;
};

template <class T>
void Probe(LoadSaveService& store, const std::string& key) {
    T value{};
    try {
        store.TryGet(key, value);
    } catch (const InvalidCastException&) {
    } catch (const nlohmann::json::exception&) {
    }
}

// The keys of the file when it parses; the store has refused it otherwise.
std::vector<std::string> KeysOf(const std::string& text) {
    std::vector<std::string> keys{"ViewId"};
    try {
        const auto parsed = Engine::JsonText::Parse<nlohmann::ordered_json>(text, "");
        if (parsed.is_object()) {
            for (const auto& [key, value] : parsed.items()) {
                keys.push_back(key);
            }
        }
    } catch (const Engine::SerializationException&) {
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = Fuzzing::FuzzEngine::Get().FreshDataFolder();
    const std::string text = Fuzzing::Text(data, size);
    Engine::File::WriteAllTextAtomic((folder / LoadSaveService::FileName).string(), text);
    auto sender = std::make_shared<UpdateSender>();
    LoadSaveService store(sender);
    for (const auto& key : KeysOf(text)) {
        Probe<bool>(store, key);
        Probe<std::int64_t>(store, key);
        Probe<double>(store, key);
        Probe<std::string>(store, key);
        Probe<nlohmann::json>(store, key);
        Probe<Record>(store, key);
        Probe<std::shared_ptr<Record>>(store, key);
    }
    store.Set("fuzz", std::make_shared<Record>(Record{{1, 2}, 3, "x"}));
    sender->Frame();
    store.Dispose();
    return 0;
}
