#pragma once

#include <string>

#include "engine/Math/Vector4.h"

namespace Engine {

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

    // Forgets every global value (the ids are kept).
    static void ResetGlobals();
};

}  // namespace Engine
