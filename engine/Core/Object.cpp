/*
 * Numbers objects as they are constructed: the first gets instance id 1, the next 2.
 */
#include "engine/Core/Object.h"

namespace Engine {
namespace {
std::int64_t NextInstanceId() {
    static std::int64_t next = 0;
    return ++next;
}
}  // namespace

Object::Object() : _instanceId(NextInstanceId()) {}
Object::Object(std::string name) : _name(std::move(name)), _instanceId(NextInstanceId()) {}

}  // namespace Engine
