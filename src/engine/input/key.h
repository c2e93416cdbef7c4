#pragma once

#include "engine/core/enum_names.h"

namespace polvera {

// clang-format off
/// A phone's back key arrives as Escape.
enum class Key {
    Up, Down, Left, Right,
    Space, Escape, Enter, Backspace, Tab, Delete, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

template <>
inline constexpr int kEnumLimit<Key> = int(Key::F12) + 1;

}  // namespace polvera
