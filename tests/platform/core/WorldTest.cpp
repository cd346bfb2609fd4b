#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/World.h"

namespace platform {
namespace {

TEST(WorldCurrentTest, IsNeverAWorldThatIsGone) {
    const World* before = World::Current();
    { World w; }
    EXPECT_EQ(World::Current(), before);

    auto a = std::make_unique<World>();
    auto b = std::make_unique<World>();
    auto c = std::make_unique<World>();
    EXPECT_EQ(World::Current(), c.get());
    b.reset();  // out of order: the newest stays current
    EXPECT_EQ(World::Current(), c.get());
    c.reset();  // the one made before it is gone, so the one before that
    EXPECT_EQ(World::Current(), a.get());
    a.reset();
    EXPECT_EQ(World::Current(), before);
}

// Notes which world is current when it is destroyed with its world.
class CurrentAtDestroy : public ComponentClass<CurrentAtDestroy, Behaviour> {
  public:
    const World** seen = nullptr;
    void OnDestroy() override { *seen = World::Current(); }
};

TEST(WorldCurrentTest, AWorldIsStillCurrentWhileItsObjectsAreDestroyed) {
    const World* seen = nullptr;
    const World* dying = nullptr;
    {
        World outer;
        {
            World inner;
            dying = &inner;
            inner.CreateObject("Saver").AddComponent<CurrentAtDestroy>().seen = &seen;
        }
        EXPECT_EQ(seen, dying);
        EXPECT_EQ(World::Current(), &outer);
    }
}

}  // namespace
}  // namespace platform
