// Enemy movement: patrollers turn at the bodies their mode names and pass through the rest, mirroring
// as set; oscillators ignore contacts and reverse every leg, facing the way they go, on mirrored floors
// too, and show their sign long enough before each drop or sweep without changing when it comes; a
// vertical patroller is upside down after one turn and upright after the next.
#include <gtest/gtest.h>

#include <cmath>

#include "../physics/PhysicsFixture.h"
#include "enemies/EnemyCatalogue.h"
#include "enemies/EnemyMovement.h"
#include "enemies/EnemyVertical.h"
#include "enemies/EnemyWindUp.h"

namespace qb::test {
namespace {

class EnemyMoves : public PhysicsTest {
protected:
    /// An enemy body as the templates make it, at the origin, below `parent` when given.
    GameObject& Enemy(GameObject* parent = nullptr) {
        GameObject& enemy = scene.CreateObject("Enemy", parent);
        // Without gravity or rotation, any change of position in these tests comes from the
        // movement component.
        enemy.AddComponent<Rigidbody2D>(RigidbodyDef{.gravityScale = 0.0f, .fixedRotation = true});
        // As a trigger it reports contacts without being pushed back, which lets an enemy pass
        // through the bodies its mode ignores.
        enemy.AddComponent<BoxCollider2D>(Vec2{1.0f, 1.0f}, ColliderDef{.isTrigger = true});
        return enemy;
    }
    GameObject& Marker(Vec2 at, const std::string& tag) {
        GameObject& marker = StaticBox(at, {1.0f, 3.0f}, "Marker", ColliderDef{.isTrigger = true});
        marker.SetTag(tag);
        return marker;
    }
    EnemyMovement& Patroller(bool turnsOnGround, bool flip) {
        auto& mover = Enemy().AddComponent<EnemyMovement>();
        mover.MovementSpeed = 5.0f;
        mover.verticalMovement = turnsOnGround;
        mover.flipOnDirection = flip;
        return mover;
    }
    void Seconds(float seconds) {
        // Rounds up to whole frames. The small amount taken off keeps a float error from adding
        // one: a quotient of 27.00001 gives 27 frames, not 28.
        Frames(static_cast<int>(std::ceil(seconds / GameTime::kFrameSeconds - 1e-4f)));
    }
    bool FramesUntilTurn(const EnemyVertical& mover, bool down) {
        // Stops on the very frame the heading changes, or gives up after 60 frames so that a mover
        // that never turns fails the test instead of hanging it.
        for (int n = 0; n < 60 && mover.isDown != down; ++n) Frames(1);
        return mover.isDown == down;
    }
    static float X(const Component& c) { return c.transform().position().x; }
    static float Y(const Component& c) { return c.transform().position().y; }
};

TEST_F(EnemyMoves, APatrollerTurnsOnlyAtTheBodiesOfItsMode) {
    struct Case {
        bool turnsOnGround;
        const char* tag;
        bool turns;
    };
    const Case cases[] = {{false, "Bound", true}, {false, "Ground", false}, {false, "Untagged", false},
                          {true, "Ground", true}, {true, "Untagged", true}, {true, "Bound", false}};
    float lane = 0.0f;
    for (const Case& c : cases) {
        EnemyMovement& mover = Patroller(c.turnsOnGround, false);
        mover.transform().SetPosition({0.0f, lane});
        Marker({2.5f, lane}, c.tag);
        // Movers of earlier cases keep running in the same scene; lanes 10 apart keep them clear
        // of markers 3 high.
        lane += 10.0f;  // each case in a lane of its own
        // At speed 5 the marker's centre, 2.5 away, is half a second off, so by the end a
        // patroller is either past it or on its way back.
        Frames(30);
        EXPECT_EQ(mover.isLeft, c.turns) << c.tag << " " << c.turnsOnGround;
        EXPECT_EQ(X(mover) < 2.5f, c.turns) << c.tag << " " << c.turnsOnGround;
    }
}

TEST_F(EnemyMoves, APatrollerMirrorsAtATurnOnlyWhenSetTo) {
    for (const bool flip : {false, true}) {
        EnemyMovement& mover = Patroller(false, flip);
        mover.transform().SetPosition({0.0f, flip ? 10.0f : 0.0f});
        Marker({2.5f, Y(mover)}, "Bound");
        // Both patrollers set out to the right and unmirrored, so a negative scale later can only
        // come from the turn.
        Frames(1);
        EXPECT_GT(mover.transform().localScale().x, 0.0f);
        Frames(30);
        ASSERT_TRUE(mover.isLeft);
        EXPECT_EQ(mover.transform().localScale().x < 0.0f, flip);
    }
}

TEST_F(EnemyMoves, AnOscillatorIgnoresContactsAndReversesEveryLegFacingItsWay) {
    auto& mover = Enemy().AddComponent<EnemyMovement>();
    mover.isNotFullHorizontal = true;
    mover.isToLeft = true;
    mover.length = 3.0f;
    mover.duration = 1.0f;
    // Halfway along the leg from 0 to -3, with the tag that would turn a patroller.
    Marker({-1.5f, 0.0f}, "Bound");
    Frames(1);
    EXPECT_TRUE(mover.isLeft);
    EXPECT_LT(mover.transform().localScale().x, 0.0f);
    // Checked near the end of each leg.
    Seconds(0.9f);
    // At constant speed it would still be some tenths short of -3, so the tolerance of 0.05 relies
    // on the leg slowing towards its end.
    EXPECT_NEAR(X(mover), -3.0f, 0.05f);
    EXPECT_TRUE(mover.isLeft);
    // About 1.1 s in all, just past the end of the 1 s leg, so both heading and facing must have
    // changed by now.
    Seconds(0.2f);
    EXPECT_FALSE(mover.isLeft);
    EXPECT_GT(mover.transform().localScale().x, 0.0f);
    // About 1.9 s in all, near the end of the second leg, which leads back to the start.
    Seconds(0.8f);
    EXPECT_NEAR(X(mover), 0.0f, 0.05f);
}

TEST_F(EnemyMoves, OnAMirroredFloorEnemiesGoAndFaceTheMirroredWay) {
    GameObject& floor = scene.CreateObject("Floor");
    floor.transform().SetLocalScale({-1.0f, 1.0f});
    auto& patroller = Enemy(&floor).AddComponent<EnemyMovement>();
    patroller.MovementSpeed = 5.0f;
    auto& oscillator = Enemy(&floor).AddComponent<EnemyMovement>();
    oscillator.transform().SetPosition({0.0f, 10.0f});
    oscillator.isNotFullHorizontal = true;
    oscillator.length = 3.0f;
    oscillator.duration = 1.0f;
    // Short enough to stay within the oscillator's first leg, so no reversal blurs the directions
    // checked below.
    Frames(10);
    // Heading right in its own frame is heading left on screen, and it faces there.
    EXPECT_LT(X(patroller), 0.0f);
    EXPECT_LT(patroller.transform().lossyScale().x, 0.0f);
    EXPECT_GT(X(oscillator), 0.0f);
    // The world scale includes the floor's -1, so to face right on screen the oscillator's own x
    // scale has to be negative.
    EXPECT_GT(oscillator.transform().lossyScale().x, 0.0f);
}

TEST_F(EnemyMoves, AVerticalPatrollerIsUpsideDownAfterOneTurnAndUprightAfterTheNext) {
    auto& mover = Enemy().AddComponent<EnemyVertical>();
    mover.MovementSpeed = 5.0f;
    // An untagged ledge above and a landing area below.
    StaticBox({0.0f, 2.5f}, {3.0f, 1.0f}, "Ledge", ColliderDef{.isTrigger = true});
    StaticBox({0.0f, -2.5f}, {3.0f, 1.0f}, "Landing", ColliderDef{.isTrigger = true}).SetTag("Ground");
    // It sets out upwards, so the first turn comes at the untagged ledge and the second at the
    // landing tagged Ground; a vertical patroller turns at both.
    ASSERT_TRUE(FramesUntilTurn(mover, true));
    EXPECT_LT(mover.transform().localScale().y, 0.0f);
    ASSERT_TRUE(FramesUntilTurn(mover, false));
    EXPECT_GT(mover.transform().localScale().y, 0.0f);
    EXPECT_GT(Y(mover), -2.5f);
}

TEST_F(EnemyMoves, AVerticalOscillatorTravelsItsLegDownFirstThenBack) {
    auto& mover = Enemy().AddComponent<EnemyVertical>();
    mover.IsNotFullVertical = true;
    mover.isToDown = true;
    mover.length = 2.0f;
    mover.duration = 0.5f;
    // Halfway down the leg from 0 to -2. A patroller would turn at it, but the oscillator has to
    // go on to -2.
    Marker({0.0f, -1.0f}, "Ground");
    Frames(1);
    Seconds(0.45f);
    EXPECT_NEAR(Y(mover), -2.0f, 0.05f);
    EXPECT_TRUE(mover.isDown);
    Seconds(0.1f);
    EXPECT_FALSE(mover.isDown);
    // About 0.95 s in all, near the end of the second 0.5 s leg: back at the start and upright
    // again.
    Seconds(0.4f);
    EXPECT_NEAR(Y(mover), 0.0f, 0.05f);
    EXPECT_GT(mover.transform().localScale().y, 0.0f);
}

TEST_F(EnemyMoves, AnOscillatorsSignShowsLongEnoughBeforeEachDropOrSweepAndMovesNothing) {
    constexpr float kWarning = 0.5f;
    for (const bool vertical : {true, false}) {
        SCOPED_TRACE(vertical ? "a spider's drops" : "a cloud's sweeps");
        // Two alike, one warning: they must move as one.
        GameObject* alert = nullptr;
        const Component* movers[2] = {};
        for (int n = 0; n < 2; ++n) {
            GameObject& enemy = Enemy();
            // The first enemy has the warning and the sign; the second has neither and shows how
            // the movement runs without them.
            const bool warns = n == 0;
            if (vertical) {
                auto& mover = enemy.AddComponent<EnemyVertical>();
                mover.IsNotFullVertical = mover.isToDown = true;
                mover.length = 3.5f;
                mover.duration = 1.6f;
                mover.warning = warns ? kWarning : 0.0f;
                movers[n] = &mover;
            } else {
                auto& mover = enemy.AddComponent<EnemyMovement>();
                mover.isNotFullHorizontal = true;
                mover.length = 6.0f;
                mover.duration = 2.4f;
                mover.warning = warns ? kWarning : 0.0f;
                movers[n] = &mover;
            }
            if (!warns) continue;
            alert = &scene.CreateObject("Alert", &enemy);
            enemy.AddComponent<EnemyWindUp>().alert = alert;
        }
        // The movers start in this frame. Reading the heading earlier could count the setting of
        // the first direction as a turn.
        Frames(1);
        auto heading = [&] {
            // The casts hold because the same flag chose the type of both movers above.
            return vertical ? static_cast<const EnemyVertical*>(movers[0])->isDown
                            : static_cast<const EnemyMovement*>(movers[0])->isLeft;
        };
        bool was = heading();
        float shownFor = 0.0f;
        int announced = 0;
        // The length of the run matters for the count below. At 30 frames a second it is 8 s: the
        // spider's 1.6 s legs begin a new drop at 3.2 s and 6.4 s, just the two required, and the
        // cloud's 2.4 s legs turn at 2.4, 4.8 and 7.2 s.
        for (int frame = 0; frame < 30 * 8; ++frame) {
            Frames(1);
            const Vec2 a = movers[0]->transform().position(), b = movers[1]->transform().position();
            // Compared on every frame, so a warning that delayed a leg or shifted the path even
            // briefly would be caught.
            ASSERT_FLOAT_EQ(a.x, b.x);
            ASSERT_FLOAT_EQ(a.y, b.y);
            const bool now = heading();
            // A leg toward the runner's way: every sweep, and only the drops of a spider.
            if (now != was && (!vertical || now)) {
                // Checked before the time is updated below, so it holds how long the sign had been
                // up by the frame before the turn, even if the sign goes out on the turn itself.
                EXPECT_GE(shownFor, EnemyMotion::kLeastWarning) << "frame " << frame;
                ++announced;
            }
            was = now;
            // One hidden frame sets the time back to zero, so only an unbroken showing right up to
            // the turn counts.
            shownFor = alert->activeSelf() ? shownFor + GameTime::kFrameSeconds : 0.0f;
        }
        // Without this, a mover that never turned would pass, since the check of the sign would
        // never run.
        EXPECT_GE(announced, 2);
    }
}

}  // namespace
}  // namespace qb::test
