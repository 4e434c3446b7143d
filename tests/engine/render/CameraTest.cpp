/*
 * Checks how a camera maps between world, viewport and screen, with numbers that can be worked out
 * by hand from a small 200 by 100 screen. The fixture sets that resolution before each test, since
 * the screen is shared and one test changes it. Perspective, orthographic and width-fitted views
 * are covered, mostly by placing a point at a known share of the view and reading its pixel. Other
 * tests go back from pixels to points and rays, or choose among several cameras.
 */
#include "engine/core/Screen.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// One margin serves pixels, metres and shares of the screen alike.
constexpr float eps = 1e-3f;

void expectNear(const Vector3& got, const Vector3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, eps) << what;
    EXPECT_NEAR(got.y, want.y, eps) << what;
    EXPECT_NEAR(got.z, want.z, eps) << what;
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::setResolution(200, 100, true); }

    Camera* cameraAt(const Vector3& position, const Vector3& euler = {0, 0, 0}) {
        GameObject* o = rt.make("Camera");
        o->transform().setPosition(position);
        o->transform().setEulerAngles(euler);
        return o->addComponent<Camera>();
    }

    TestRuntime rt;
};

}  // namespace

TEST_F(CameraTest, MainIsTheFirstAliveCameraTaggedMainCamera) {
    Camera* untagged = cameraAt({0, 0, 0});
    Camera* off = cameraAt({0, 0, 0});
    off->gameObject().setTag("MainCamera");
    off->setEnabled(false);
    Camera* main = cameraAt({0, 0, 0});
    main->gameObject().setTag("MainCamera");
    // Two cameras were made earlier and are passed over, one for its missing tag and the other
    // because it is disabled.
    EXPECT_EQ(Camera::main(), main);
    main->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The list leaves out the disabled camera and the one on the inactive object as well.
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{untagged});
}

TEST_F(CameraTest, ScreenPointsArePixelsFromTheBottomLeftWithDistanceAhead) {
    Camera* camera = cameraAt({0, 0, -10});
    camera->setFieldOfView(90.0f);
    // Aspect 2: at 10 m ahead the view is 20 m high and 40 m wide.
    expectNear(camera->worldToScreenPoint({0, 0, 0}), {100, 50, 10}, "straight ahead");
    expectNear(camera->worldToScreenPoint({20, 10, 0}), {200, 100, 10}, "top right corner (+X is right, +Y up)");
    expectNear(camera->worldToScreenPoint({-20, -10, 0}), {0, 0, 10}, "bottom left corner");
    // The point is 10 m to the right where half the view is 20 m wide, so it lies at 0.5 + 0.5 *
    // 10 / 20 = 0.75.
    expectNear(camera->worldToViewportPoint({10, 0, 0}), {0.75f, 0.5f, 10}, "viewport");
}

TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreenWhicheverWayItLooks) {
    struct Case {
        Vector3 position, euler;
        bool orthographic;
    } cases[] = {{{0, 0, -10}, {0, 0, 0}, false}, {{3, 2, 1}, {20, 34, 0}, false}, {{-5, 1, 0}, {0, 90, 10}, true}};
    for (const auto& c : cases) {
        Camera* camera = cameraAt(c.position, c.euler);
        camera->setOrthographic(c.orthographic);
        for (const Vector3 p : {Vector3{1, 2, 3}, Vector3{-4, 0.5f, 8}, Vector3{0, -2, 20}}) {
            const Vector3 screen = camera->worldToScreenPoint(p);
            // A point level with the camera or behind it has no place on the screen to come back
            // from, so the round trip leaves it out.
            if (screen.z <= 0) continue;
            expectNear(camera->screenToWorldPoint(screen), p, "round trip");
        }
        // The camera is removed and a frame stepped before the next case makes its own.
        Object::destroy(&camera->gameObject());
        rt.stepFrames(1);
    }
}

TEST_F(CameraTest, ARayThroughTheMiddleRunsAlongTheCameraForward) {
    Camera* camera = cameraAt({1, 2, 3}, {0, 90, 0});
    const Ray ray = camera->screenPointToRay({100, 50, 0});
    expectNear(ray.direction, {1, 0, 0}, "yaw 90 looks along +X");
    // The ray begins on the near plane and not at the camera, so the near distance is added along
    // +X, the way the camera looks.
    expectNear(ray.origin, {1 + camera->nearClipPlane(), 2, 3}, "starts on the near plane");
    const Ray corner = camera->screenPointToRay({200, 100, 0});
    EXPECT_GT(corner.direction.y, 0.0f);
    EXPECT_LT(corner.direction.z, 0.0f) << "the right of a camera looking along +X is -Z";
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
    Camera* camera = cameraAt({0, 0, -10});
    camera->setOrthographic(true);
    camera->setOrthographicSize(5.0f);
    // A size of 5 makes the view 10 m high and, at aspect 2, 20 m wide, so (10, 5) is its top
    // right corner.
    expectNear(camera->worldToScreenPoint({10, 5, 0}), {200, 100, 10}, "top right");
    expectNear(camera->worldToScreenPoint({0, 0, 50}), {100, 50, 60}, "no perspective");
}

// Fitted to width, a point keeps its place as a share of the screen's width whatever the aspect, both ways
// of the reference, and its picking ray goes back through it.
TEST_F(CameraTest, AWidthFitCameraKeepsItsHorizontalViewAtEveryAspect) {
    Camera* camera = cameraAt({0, 0, -10});
    camera->setFieldOfView(90.0f);
    // At the reference aspect of 2 the 90 degree view is 40 m wide at 10 m ahead. Width fitting
    // keeps those 40 m, so a point 10 m to the right stays at 0.75 of any width.
    camera->setWidthFitAspect(2.0f);
    for (const auto& [width, height] : {std::pair{200, 100}, {200, 150}, {300, 100}}) {
        Screen::setResolution(width, height, true);
        const Vector3 p = camera->worldToScreenPoint({10, 5, 0});
        EXPECT_NEAR(p.x / static_cast<float>(width), 0.75f, eps) << width << "x" << height;
        // The 40 m always fill the width, so 5 m upwards take width * 5 / 40 pixels. On 200 by 150
        // that is 25 pixels above the middle at 75, and on 300 by 100 it is 37.5 above 50.
        EXPECT_NEAR(p.y - static_cast<float>(height) / 2, static_cast<float>(width) / 8, eps) << width << "x" << height;
        expectNear(camera->screenToWorldPoint(p), {10, 5, 0}, "back through the same point");
    }
    // Zero turns the fitting off, and the field of view is then the vertical angle at this
    // narrower aspect too.
    camera->setWidthFitAspect(0.0f);
    Screen::setResolution(200, 150, true);
    EXPECT_NEAR(camera->verticalFieldOfView(), 90.0f, eps) << "off, the vertical angle holds";
}
