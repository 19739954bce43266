#pragma once

#include "content/content.h"

namespace Content {

/// The shop's dummy: the hero's body on the shared skeleton, with hooks for clothes, accessories and a weapon in the
/// right hand, posed by "AnimationType".
Object& AddPreviewDummy(Object& parent);

}  // namespace Content
