#pragma once
#include "engine/scene/Reflection.h"

namespace engine {

/// Fades and locks a whole UI subtree: `alpha` multiplies the alpha of everything below (nested
/// groups multiply down the tree), `interactable` = false keeps the buttons below from acting
/// (they still catch presses), `blocksRaycasts` = false lets presses pass through the subtree.
/// A subtree at group alpha 0 takes no presses.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    static void Reflect(Reflection<CanvasGroup>& r);
};

}  // namespace engine
