#pragma once

namespace Engine {

// How Rigidbody::AddForce reads its vector. Every mode is accumulated and applied in the
// coming physics step:
//   Force           a force in newtons: the step changes the velocity by F / mass * dt;
//   Acceleration    an acceleration: velocity change a * dt, whatever the mass;
//   Impulse         an impulse: velocity change I / mass;
//   VelocityChange  a velocity change, whatever the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace Engine
