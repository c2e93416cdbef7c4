/*
 * Blends hashed values at whole-numbered grid points into smooth noise, and sums octaves of it,
 * each twice as fine and half as strong.
 */
#include "art/noise.h"

namespace polvera::art {

float Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t bits = std::uint32_t(x) * 0x8DA6B343u ^ std::uint32_t(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    // 24 bits fit a float exactly, so the result stays below 1.
    return float((bits ^ bits >> 16) >> 8) * 0x1p-24f;
}

float Noise(Vec2 point, std::uint32_t seed, int period) {
    const Vec2 cell = glm::floor(point);
    const auto corner = [&](int right, int up) {
        // The second remainder handles negative cells: with a period of 4, -1 becomes 3.
        const auto wrapped = [period](int index) { return period > 0 ? (index % period + period) % period : index; };
        return Hash(wrapped(int(cell.x) + right), wrapped(int(cell.y) + up), seed);
    };
    const float x = SmoothStep(0, 1, point.x - cell.x), y = SmoothStep(0, 1, point.y - cell.y);
    return Lerp(Lerp(corner(0, 0), corner(1, 0), x), Lerp(corner(0, 1), corner(1, 1), x), y);
}

float FractalNoise(Vec2 point, int octaves, std::uint32_t seed, int period) {
    float sum = 0, weights = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const int frequency = 1 << octave;
        // The period grows with the frequency, so all octaves repeat over the same distance. Each
        // has its own seed, or they would agree at the origin.
        sum += Noise(point * float(frequency), seed + std::uint32_t(octave), period * frequency) / float(frequency);
        weights += 1 / float(frequency);
    }
    return sum / weights;
}

}  // namespace polvera::art
