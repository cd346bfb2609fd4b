#pragma once

namespace platform {

// How a sprite meets sprite masks: drawn everywhere, only inside masks, or only outside them.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

}  // namespace platform
