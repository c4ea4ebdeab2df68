#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/KeyedAssetStore.h"
#include "engine/Scene/Component.h"
#include "foundation/Base/Runtime/Progress/IProgress.h"
#include "tests/support/TestEngine.h"

namespace AssetTesting {

// A component that prefabs of the test content carry.
class Marker : public Engine::Component {
public:
    int value = 0;
    void Visit(Engine::FieldVisitor& v) override { v("value", value); }
};

// A small content folder in the test engine's data folder:
//   "Plane_Prefab" (prefab with a Marker, labels "planes", "remote"), "Rock_Prefab" (prefab,
//   label "planes"), "Credits" (text), "Bots" (config), "Logo" (texture, label "ui"),
//   "Icon" (sprite, label "ui"), "Broken_Prefab" (a prefab file that does not parse).
// The scene "Level" is active, so clones land there.
class AssetContent {
public:
    explicit AssetContent(Testing::TestEngine& engine);

    std::shared_ptr<Engine::KeyedAssetStore> MakeStore() const;
    void Write(const std::string& relative, const std::string& text) const;
    const std::filesystem::path& folder() const { return _folder; }

private:
    std::filesystem::path _folder;
};

// Records every reported value.
class RecordingProgress : public KalvoraGames::Base::IProgress<float> {
public:
    void Report(float value) override { values.push_back(value); }
    std::vector<float> values;
};

// The message of the exception a call or a finished task ends with ("(none)" when none).
std::string MessageOf(const std::exception_ptr& error);

}  // namespace AssetTesting
