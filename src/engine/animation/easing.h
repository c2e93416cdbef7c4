#pragma once

namespace polvera {

/// The shape of a change. "In" starts gently and "Out" ends gently. Back and Elastic go past their ends.
enum class Ease {
    Linear,
    Step,  ///< nothing until the very end
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    OutExpo,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// Exactly 0 up to a `t` of 0, and exactly 1 from 1 on.
float Eased(Ease ease, float t);

}  // namespace polvera
