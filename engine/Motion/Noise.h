#pragma once

namespace Engine {

// The engine's fixed Perlin noise, as game code uses it for wandering values:
// PerlinNoise(x, y) is smooth in both arguments, lies in 0..1 and is 0.5 at every integer
// point (x, y). Used as one-dimensional noise by fixing y (PerlinNoise(t, 0)); note that
// with y an integer the values stay nearer 0.5 than in the rest of the plane.
//
// It is one fixed table: the same arguments give the same value in every run. It repeats
// every 256 units along each axis. Non-finite arguments give 0.5.
class Noise {
public:
    Noise() = delete;

    static float PerlinNoise(float x, float y);
};

}  // namespace Engine
