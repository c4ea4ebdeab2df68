/*
 * Holds plain values that Visit ties to their keys in the authored asset; the numbers start at
 * zero. The provider copies all of them when constructed, so later changes here do not reach it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/Serialization/FieldVisitor.h"

namespace Vemtoro::Analytics {

// The attribution SDK's identity of the game, authored in
// content/config/assets/AttributionAnalyticsConfig.json.
class AttributionAnalyticsConfig {
public:
    std::string AppToken;
    std::int64_t SecretId = 0;
    std::int64_t Info1 = 0;
    std::int64_t Info2 = 0;
    std::int64_t Info3 = 0;
    std::int64_t Info4 = 0;

    void Visit(Engine::FieldVisitor& v) {
        v("AppToken", AppToken);
        v("SecretId", SecretId);
        v("Info1", Info1);
        v("Info2", Info2);
        v("Info3", Info3);
        v("Info4", Info4);
    }
};

}  // namespace Vemtoro::Analytics
