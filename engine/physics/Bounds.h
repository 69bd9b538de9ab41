#pragma once
// Colliders share the scene's axis-aligned box type.
#include "engine/scene/Bounds.h"
