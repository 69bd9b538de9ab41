#include "engine/net/HttpClient.h"
#include "engine/net/Net.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Subsystem.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Finished downloads reach the game at the start of a frame, before anything else runs.
class NetSystem final : public Subsystem {
public:
    explicit NetSystem(World& world) : http_(world.platform().http()) {}
    void BeginFrame() override {
        http_.Poll(0);
        Net::Poll();
    }

private:
    HttpClient& http_;
};

}  // namespace

ENGINE_SUBSYSTEM(NetSystem, 5);

}  // namespace engine
