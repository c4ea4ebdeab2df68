#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Math/Vector4.h"

namespace Engine {

class Texture;

// Global shader properties: values every material pass can read, keyed by property id.
// An id is a small integer given to a property name the first time it is asked for; the
// same name always gives the same id for the life of the process (ids survive world resets,
// values do not). A property never set reads as 0.
class Shader {
public:
    Shader() = delete;

    // The id of a property name; names are case sensitive.
    static int PropertyToID(const std::string& name);
    // The name an id was given for; "" for an id never given out.
    static std::string PropertyName(int id);

    static void SetGlobalFloat(int id, float value);
    static void SetGlobalFloat(const std::string& name, float value);
    static float GetGlobalFloat(int id);
    static float GetGlobalFloat(const std::string& name);

    static void SetGlobalVector(int id, const Vector4& value);
    static void SetGlobalVector(const std::string& name, const Vector4& value);
    static Vector4 GetGlobalVector(int id);
    static Vector4 GetGlobalVector(const std::string& name);

    // A texture every pass can sample by the property's name; null clears it.
    static void SetGlobalTexture(int id, std::shared_ptr<Texture> texture);
    static void SetGlobalTexture(const std::string& name, std::shared_ptr<Texture> texture);
    static std::shared_ptr<Texture> GetGlobalTexture(int id);

    // Every global value set, by property id (for binding them to a pass).
    static const std::map<int, float>& GlobalFloats();
    static const std::map<int, Vector4>& GlobalVectors();
    static const std::map<int, std::shared_ptr<Texture>>& GlobalTextures();

    // Forgets every global value (the ids are kept).
    static void ResetGlobals();
};

}  // namespace Engine
