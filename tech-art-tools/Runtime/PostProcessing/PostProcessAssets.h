#pragma once

#include <memory>
#include <string>

namespace Engine {
class Texture;
}

// Images the post-processing settings name by key in the keyed asset store.
class PostProcessAssets {
public:
    PostProcessAssets() = delete;

    // The image of that key decoded for drawing (repeated or clamped at its edges); null when
    // it cannot be read, with an error naming `what` and the key.
    static std::shared_ptr<Engine::Texture> LoadTexture(const std::string& key, bool repeat,
                                                        const std::string& what);
};
