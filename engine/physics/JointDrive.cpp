/*
 * Registers the tunable numbers of a joint drive with the reflection system, each under its member
 * name.
 */
#include "engine/physics/JointDrive.h"

#include "engine/scene/FieldCodecs.h"

namespace engine {

void JointDrive::Reflect(Reflection<JointDrive>& r) {
    r.Field("positionSpring", &JointDrive::positionSpring)
        .Field("positionDamper", &JointDrive::positionDamper)
        .Field("maximumForce", &JointDrive::maximumForce);
}
ENGINE_REFLECT(JointDrive);

}  // namespace engine
