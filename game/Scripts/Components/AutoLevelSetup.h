#pragma once

#include <string>

#include "engine/Scene/Component.h"
#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::Zelvane {

// Level-authoring settings carried by level scenes; the running game only keeps them.
class AutoLevelSetup final : public Engine::Component {
public:
    const std::string& TrackTemplateName() const { return _trackTemplateName; }
    bool IsSetupDone() const { return _isSetupDone; }

    void Visit(Engine::FieldVisitor& v) override {
        v("_trackTemplateName", _trackTemplateName);
        v("_isSetupDone", _isSetupDone);
    }

private:
    std::string _trackTemplateName = "Track_Prefab_001";
    bool _isSetupDone = false;
};

}  // namespace KalvoraGames::Zelvane
