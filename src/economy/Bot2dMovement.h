#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/physics/BoxCollider2D.h"

namespace game {

// A wanderer: heads for a target point, turning toward it, and when it arrives moves the target
// to a random point inside its area. A collision keeps it heading for the target; 2 s after one
// ends, and every 5 s after that until the next, it is told again to follow it.
class Bot2dMovement : public platform::ComponentClass<Bot2dMovement, platform::Behaviour> {
  public:
    float targetAngle = 0.0f;
    platform::Vector3 currentPos;
    float moveSpeed = 1.0f;
    float turnSpeed = 1.0f;
    platform::Vector3 direction;
    platform::Vector3 dir{0.0f, 1.0f, 0.0f};
    bool play = true;
    platform::Ref<platform::Transform> trTarget;
    platform::Ref<platform::BoxCollider2D> areaCollider;

    static constexpr float kArrivalDistance = 0.1f;
    // Draws of a point inside the area before it is taken to be empty.
    static constexpr int kMaxAreaDraws = 32;

    static void DeclareFields(platform::Fields<Bot2dMovement>& f) {
        f.Add("moveSpeed", &Bot2dMovement::moveSpeed)
            .Add("turnSpeed", &Bot2dMovement::turnSpeed)
            .Add("direction", &Bot2dMovement::direction)
            .Add("dir", &Bot2dMovement::dir)
            .Add("play", &Bot2dMovement::play)
            .Add("trTarget", &Bot2dMovement::trTarget)
            .Add("areaCollider", &Bot2dMovement::areaCollider);
    }

    void OnStart() override;
    virtual void Start1();
    void Update() override;
    virtual void GenerateNewTargetPos();
    void OnCollisionEnter2D(const platform::Contact2D& contact) override;
    void OnCollisionExit2D(const platform::Contact2D& contact) override;

    // A random point inside the area. An area that holds none of the points drawn (a disabled or
    // empty one) gives its centre, and an error line the first time.
    platform::Vector3 PointInArea(const platform::BoxCollider2D& coll);

  private:
    bool reportedEmptyArea_ = false;
};

}  // namespace game
