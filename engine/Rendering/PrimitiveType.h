#pragma once

#include <cstdint>

namespace Engine {

// The built-in meshes (see Mesh::CreatePrimitive). None stands for "no built-in mesh".
enum class PrimitiveType : std::uint8_t { None, Cube, Quad, Plane, Sphere };

}  // namespace Engine
