/*
 * Both constructors end in the two-argument one, so the blank check there covers an id however it
 * was passed.
 */
#include "framework/asset-service/Runtime/Assets/AssetData.h"

#include <utility>

#include "engine/Core/Exception.h"
#include "foundation/Base/Runtime/Extensions/StringExtension.h"

namespace KalvoraGames::AssetService {

AssetData::AssetData(std::string id) : AssetData(std::move(id), AssetDataSettings(false)) {}

AssetData::AssetData(std::string id, AssetDataSettings settings) : Id(std::move(id)), Settings(settings) {
    // Tests the member, because the parameter has already been moved from.
    if (Base::StringExtension::IsNullOrWhiteSpace(Id)) {
        throw Engine::ArgumentException("Value cannot be null, empty or white space. (Parameter 'id')");
    }
}

}  // namespace KalvoraGames::AssetService
