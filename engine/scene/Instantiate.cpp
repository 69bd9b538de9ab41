// World::Instantiate for live objects: a copy of the subtree through the reflection registry.
#include <functional>

#include "engine/log/Log.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/World.h"

namespace engine {

// Works in two passes: the first creates every object and component and records original-to-copy
// handles, the second copies fields. Copying fields at once would miss references to parts not yet
// created.
SceneObject* World::Instantiate(SceneObject& original, Transform* parent, bool worldPositionStays) {
    BeginBuild();
    CloneContext ctx;
    std::vector<std::pair<const Behaviour*, Behaviour*>> copies;

    std::function<SceneObject*(SceneObject&, Transform*)> copy = [&](SceneObject& src, Transform* under) {
        SceneObject* dst = CreateObject(src.name, under);
        dst->tag = src.tag;
        dst->layer = src.layer;
        dst->activeSelf_ = src.activeSelf_;
        Transform& t = dst->transform();
        t.SetLocalPosition(src.transform().localPosition());
        t.SetLocalRotation(src.transform().localRotation());
        t.SetLocalScale(src.transform().localScale());
        ctx.remap[CloneContext::Key(src.Handle())] = dst->Handle();
        for (const auto& c : src.components()) {
            // A skipped component gets no remap entry, so a copied reference to it still names the
            // original.
            if (c->destroyPending_) continue;
            Behaviour* d = dst->AddComponent(c->Type());
            if (!d) {
                LogError("Instantiate: " + src.name + " has a component of an unregistered type; it is not copied");
                continue;
            }
            // Written directly, not through SetEnabled, so this assignment triggers no callback.
            d->enabled_ = c->enabled_;
            ctx.remap[CloneContext::Key(c->Handle())] = d->Handle();
            copies.emplace_back(c.get(), d);
        }
        for (Transform* child : src.transform().children()) copy(child->gameObject(), &t);
        return dst;
    };

    SceneObject* root = copy(original, parent);
    // The local pose was copied above, so the world pose is restored here. An original at local x
    // 2 under an unrotated, unscaled parent at x 10 yields a parentless copy first at 2, then at
    // 12. Scale stays local.
    if (!parent || worldPositionStays) {
        root->transform().SetPosition(original.transform().position());
        root->transform().SetRotation(original.transform().rotation());
    }
    for (auto [src, dst] : copies) CopyFields(src->Type(), dst, src, ctx);
    CommitBuild();
    return root;
}

}  // namespace engine
