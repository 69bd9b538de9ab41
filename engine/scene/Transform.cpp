/*
 * Holds the position, rotation and scale of a node relative to its parent and derives world values
 * from them. Setters change the local pose and call MarkDirty, which flags the whole subtree;
 * localToWorldMatrix rebuilds a flagged matrix only when it is read. World setters convert into
 * the parent's space and then use the local ones. SetParent relinks the tree and afterwards lets
 * the owner refresh its active state.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/scene/SceneObject.h"

namespace engine {

// Angles are in degrees. The product applies roll about z first, then pitch about x, then yaw
// about y; QuatToEuler depends on this order.
glm::quat EulerToQuat(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 QuatToEuler(const glm::quat& q) {
    // Matrix of qy*qx*qz: m[2][1] = -sin(x) (column-major: m[col][row]).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the value slightly past 1, where asin would return NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // gimbal lock: fold the roll into the yaw
        // With x at 90 degrees, yaw and roll turn about the same axis and only their difference
        // can be recovered: yaw 30 with roll 10 comes back as yaw 20, roll 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    // Brings an angle into 0 to 360 degrees: -90 becomes 270. Values within 1e-4 of 360 become 0,
    // so rounding noise around zero does not read as a full turn.
    auto wrap = [](float rad) {
        float deg = glm::degrees(rad);
        deg = std::fmod(deg, 360.0f);
        if (deg < 0) deg += 360.0f;
        if (deg >= 360.0f - 1e-4f) deg = 0.0f;
        return deg;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

void Transform::MarkDirty() {
    hasChanged = true;
    worldDirty_ = true;
    // listed_ keeps the transform from entering the list twice, however often it moves before
    // TakeListed.
    if (watchList_ && !listed_) {
        listed_ = true;
        watchList_->push_back(this);
    }
    // Children are flagged as well because their world matrices contain this one. A watched child
    // is therefore listed when only its parent moves.
    for (Transform* c : children_) c->MarkDirty();
}

// One list pointer serves all watchers of a transform, so they need to pass the same list. Nothing
// is listed until the next MarkDirty.
void Transform::Watch(std::vector<Transform*>& list) {
    ++watchers_;
    watchList_ = &list;
}

void Transform::Unwatch() {
    if (--watchers_ > 0) return;
    // While listed_ is set the list holds a pointer to this transform, which must go before the
    // list is forgotten.
    if (listed_) std::erase(*watchList_, this);
    listed_ = false;
    watchList_ = nullptr;
}

// Moves the listed transforms into `taken` and leaves `list` empty. Clearing the flags lets a
// later move list a transform again.
void Transform::TakeListed(std::vector<Transform*>& list, std::vector<Transform*>& taken) {
    taken.clear();
    taken.swap(list);
    for (Transform* t : taken) t->listed_ = false;
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        // The parent's call rebuilds its own matrix first if that is stale. A point is scaled,
        // then rotated, then translated.
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& q) {
    // Kept at unit length, because the matrix built from it is a pure rotation only then.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkDirty();
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

// Multiplies the rotations up the chain and does not extract them from the world matrix, where
// scale is mixed in.
glm::quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }

// A product per axis up the chain. It cannot express the skew that a rotated child gets under an
// unevenly scaled parent.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parent_ ? glm::vec3(glm::inverse(parent_->localToWorldMatrix()) * glm::vec4(p, 1.0f)) : p);
}

void Transform::SetRotation(const glm::quat& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(p, 1.0f));
}

void Transform::Translate(const glm::vec3& delta, Space space) {
    // In Self space the delta is turned by the world rotation but not scaled, so the distance
    // moved is the length of delta.
    SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat q = EulerToQuat(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) SetLocalRotation(localRotation_ * q);
    else SetRotation(q * rotation());
}

void Transform::LookAt(const glm::vec3& point, const glm::vec3& worldUp) {
    const glm::vec3 dir = point - position();
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (glm::length(dir) < 1e-6f) return;
    const glm::vec3 f = glm::normalize(dir);
    glm::vec3 r = glm::cross(worldUp, f);
    // Looking straight along worldUp makes the cross product vanish; the z axis then stands in for
    // it.
    if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, 1), f);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

// Only unlinks. The cached matrix still includes the old parent until SetParent calls MarkDirty.
void Transform::Detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;  // no cycles
    // The world pose is read before relinking, since all three values depend on parent_.
    const glm::mat4 world = localToWorldMatrix();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    const bool wasActive = owner_.activeInHierarchy();
    Detach();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        const glm::mat4 parentInv = parent_ ? glm::inverse(parent_->localToWorldMatrix()) : glm::mat4(1.0f);
        localPosition_ = glm::vec3(parentInv * world[3]);
        localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * worldRotation : worldRotation);
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // Divided per axis: world scale 4 under a parent of scale 2 gives local scale 2.
        localScale_ = worldScale / parentScale;
    }
    // Needed even if the local pose is unchanged, because the subtree's matrices were built on the
    // old parent. It comes before the owner's refresh, whose callbacks may read the new pose.
    MarkDirty();
    owner_.OnHierarchyChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return owner_.RootIndex();
    const auto& s = parent_->children_;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // The index counts positions after removal: moving A to 1 in A, B, C gives B, A, C. Negative
    // values go to the front, too large ones to the end.
    const size_t at = std::min(size_t(std::max(index, 0)), s.size());
    s.insert(s.begin() + long(at), this);
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->owner_.name != head) continue;
        if (slash == std::string_view::npos) return c;
        // Siblings may share a name, so if this one lacks the rest of the path the search goes on
        // with the next match.
        if (Transform* found = c->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

}  // namespace engine
