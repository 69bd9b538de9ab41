/*
 * Writes the geometry of one box collider to the log, as plain vectors at level start and as
 * coloured face centres on request. Both paths read the collider's bounds afresh and do nothing
 * when boxColl is empty.
 */
#include "game/levels/match/SetCollider.h"

#include <cstdio>
#include <string>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/FieldCodecs.h"

namespace game {
namespace {

std::string Text(const glm::vec3& v) {
    // Text that does not fit is cut off by snprintf, not written past the buffer.
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", double(v.x), double(v.y), double(v.z));
    return text;
}

}  // namespace

void SetCollider::Start() {
    if (!boxColl) return;
    const engine::Bounds b = boxColl->bounds();
    engine::Log(Text(boxColl->center));
    engine::Log(Text(b.min()));
    engine::Log(Text(b.max()));
}

void SetCollider::ShowFaces() {
    if (!boxColl) return;
    const engine::Bounds b = boxColl->bounds();
    // A face centre is the box centre with one coordinate moved to a bound: a box from (0, 0, 0)
    // to (2, 4, 6) has its red faces at (0, 2, 3) and (2, 2, 3).
    const glm::vec3 c = b.center, lo = b.min(), hi = b.max();
    // The colours an editor would draw the markers in, spheres of radius scale_.
    const struct {
        const char* colour;
        glm::vec3 at;
    } faces[] = {{"yellow", {c.x, c.y, hi.z}}, {"yellow", {c.x, c.y, lo.z}}, {"red", {lo.x, c.y, c.z}},
                 {"red", {hi.x, c.y, c.z}},    {"green", {c.x, lo.y, c.z}},  {"green", {c.x, hi.y, c.z}}};
    for (const auto& face : faces) engine::Log(std::string(face.colour) + " face " + Text(face.at));
    for (const glm::vec3& v : {lo, hi, c, b.size(), b.extents}) engine::Log(Text(v));
}

void SetCollider::Reflect(engine::Reflection<SetCollider>& r) {
    r.Field("boxColl", &SetCollider::boxColl).Field("scale_", &SetCollider::scale_).Operation("ShowFaces", &SetCollider::ShowFaces);
}

}  // namespace game

using game::SetCollider;
ENGINE_REFLECT(SetCollider);
