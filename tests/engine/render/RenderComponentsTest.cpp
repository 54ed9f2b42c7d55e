/*
 * Exercises the render components inside a small test world: camera lookup and projection,
 * renderer bounds and material slots, particle playback, labels, lights and outlines. Each test
 * builds objects in the fixture's world, adds components, and reads back their state after
 * changing fields, switching objects off or running frames. No image is compared; the checks are
 * on computed values such as rays, sizes and flags.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLabel3D.h"
#include "support/TestHelpers.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// Frame length in seconds for world.Run; the particle tests count their durations in these steps.
constexpr float kFrame = 0.02f;

using testing_support::ExpectNear;

class RenderTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world;
};

TEST_F(RenderTest, MainCameraIsTheFirstEnabledTaggedCamera) {
  EXPECT_EQ(Camera::main(world), nullptr);
  GameObject* off = world.CreateObject("Off Camera");
  off->SetTag("MainCamera");
  // This tagged camera is created first but disabled, so main must pass over it and find the later
  // one.
  off->AddComponent<Camera>()->SetEnabled(false);
  GameObject* untagged = world.CreateObject("Preview");
  Camera* preview = untagged->AddComponent<Camera>();
  GameObject* on = world.CreateObject("Player Camera");
  on->SetTag("MainCamera");
  Camera* main = on->AddComponent<Camera>();

  EXPECT_EQ(Camera::main(world), main);
  // The list leaves out the disabled camera and keeps creation order, whereas FindByName below
  // still finds the disabled one.
  EXPECT_EQ(Camera::allCameras(world), (std::vector<Camera*>{preview, main}));
  EXPECT_EQ(Camera::FindByName(world, "Preview"), preview);
  EXPECT_EQ(Camera::FindByName(world, "Off Camera"), off->GetComponent<Camera>());
  EXPECT_EQ(Camera::FindByName(world, "Nobody"), nullptr);

  // What remains is a disabled tagged camera and an enabled untagged one, and neither counts as
  // the main camera.
  on->SetActive(false);
  EXPECT_EQ(Camera::main(world), nullptr);
}

TEST_F(RenderTest, ScreenPointsAndRaysAgree) {
  world.device().screenWidth = 1000;
  world.device().screenHeight = 500;
  GameObject* go = world.CreateObject("Camera");
  go->transform()->SetPosition({0, 2, -10});
  // A yaw of 90 degrees turns the view from +z to +x, so the ray through the screen centre must
  // point along {1, 0, 0}. The camera stands at x = 0, which makes the x of the ray's origin equal
  // to the near plane distance.
  go->transform()->SetEulerAngles({0, 90, 0});
  Camera* camera = go->AddComponent<Camera>();

  const Ray centre = camera->ScreenPointToRay({500, 250});
  ExpectNear(centre.direction, {1, 0, 0});
  EXPECT_NEAR(centre.origin.x, camera->nearClipPlane, 1e-4f);

  const Vector3 point{20, 5, -14};
  const Vector3 screen = camera->WorldToScreenPoint(point);
  // The z of a screen point is the depth along the view direction, here 20 - 0 on the x axis, not
  // the longer straight-line distance to the point.
  EXPECT_NEAR(screen.z, 20.0f, 1e-4f);
  const Ray through = camera->ScreenPointToRay({screen.x, screen.y});
  const Vector3 toPoint = glm::normalize(point - go->transform()->position());
  ExpectNear(through.direction, toPoint);

  // The size of a target texture takes the place of the 1000 by 500 device screen, and an explicit
  // pixelWidth and pixelHeight take precedence over the texture.
  camera->targetTexture = Texture::Create("Preview", 256, 128);
  EXPECT_EQ(camera->screenSize(), Vector2(256, 128));
  camera->pixelWidth = 200;
  camera->pixelHeight = 100;
  EXPECT_EQ(camera->screenSize(), Vector2(200, 100));
}

// A ray for a tap starts on the near clip plane wherever the tap is, so nothing between the
// camera and that plane is hit; off the centre the line is longer than the plane's distance.
TEST_F(RenderTest, ScreenRaysStartOnTheNearPlane) {
  world.device().screenWidth = 1000;
  world.device().screenHeight = 500;
  GameObject* go = world.CreateObject("Camera");
  go->transform()->SetPosition({3, 2, -10});
  go->transform()->SetEulerAngles({20, 90, 0});
  Camera* camera = go->AddComponent<Camera>();
  camera->nearClipPlane = 0.5f;
  camera->fieldOfView = 90.0f;

  const Vector2 points[] = {{500, 250}, {0, 0}, {1000, 500}, {1000, 0}, {250, 400}};
  for (const Vector2& point : points) {
    const Ray ray = camera->ScreenPointToRay(point);
    // Turning the offset into the camera's own axes makes z the distance along the view, whatever
    // the camera's rotation.
    const Vector3 local =
        go->transform()->InverseTransformDirection(ray.origin - go->transform()->position());
    EXPECT_NEAR(local.z, camera->nearClipPlane, 1e-4f) << point.x << ", " << point.y;
    // A point further along the ray must project back to the pixel the ray was made from. The
    // distance of 7 is arbitrary, and the tolerance is looser because it is in pixels.
    const Vector3 screen = camera->WorldToScreenPoint(ray.GetPoint(7.0f));
    EXPECT_NEAR(screen.x, point.x, 1e-2f);
    EXPECT_NEAR(screen.y, point.y, 1e-2f);
  }
}

TEST_F(RenderTest, RendererBoundsFollowTheTransform) {
  GameObject* parent = world.CreateObject("Parent");
  parent->transform()->SetPosition({1, 2, 3});
  GameObject* wall = world.CreateObject("Wall", parent);
  wall->transform()->SetLocalScale({2, 1, 4});
  wall->transform()->SetLocalEulerAngles({0, 90, 0});
  auto* renderer = wall->AddComponent<MeshRenderer>();

  Bounds b = renderer->bounds();
  ExpectNear(b.center, {1, 2, 3});
  // The default local bounds act as a unit cube, scaled to {2, 1, 4}. The yaw of 90 degrees then
  // swaps x and z, giving {4, 1, 2}.
  ExpectNear(b.size(), {4, 1, 2});

  renderer->SetLocalBounds(Bounds({0, 0.5f, 0}, {1, 1, 1}));
  b = renderer->bounds();
  // The local centre is 0.5 up, so the world centre is at y = 2 + 0.5. With a height of 1 the top
  // lies at 3, which still counts as inside, while 3.1 does not.
  ExpectNear(b.center, {1, 2.5f, 3});
  EXPECT_TRUE(b.Contains({1, 3, 3}));
  EXPECT_FALSE(b.Contains({1, 3.1f, 3}));
}

TEST_F(RenderTest, RendererMaterialSlotsAreSharedAndCopiedByReference) {
  GameObject* wall = world.CreateObject("Wall");
  auto* renderer = wall->AddComponent<MeshRenderer>();
  EXPECT_EQ(renderer->material(), nullptr);
  auto brick = Material::Create("Standard");
  auto glass = Material::Create("Transparent");
  renderer->SetMaterials({brick, brick->Clone()});
  // Filling all slots keeps their number, so two different materials become the same pointer
  // twice.
  renderer->SetAllMaterials(glass);
  EXPECT_EQ(renderer->materials(), (std::vector<std::shared_ptr<Material>>{glass, glass}));
  renderer->SetMaterial(brick);
  EXPECT_EQ(renderer->material(), brick);
  EXPECT_EQ(renderer->materialCount(), 2u);

  GameObject* copy = world.Instantiate(*wall);
  auto* copied = copy->GetComponent<MeshRenderer>();
  ASSERT_NE(copied, nullptr);
  // An instantiated copy points to the same material, not to a clone, so a tint set through one
  // would show on both.
  EXPECT_EQ(copied->material(), brick);

  EXPECT_TRUE(renderer->isVisible());
  renderer->SetEnabled(false);
  EXPECT_FALSE(renderer->isVisible());
}

TEST_F(RenderTest, OneShotParticlesStopAfterTheirDuration) {
  GameObject* go = world.CreateObject("Blast");
  auto* blast = go->AddComponent<ParticleSystem>();
  blast->loop = false;
  blast->duration = 0.1f;
  EXPECT_TRUE(blast->isPlaying());  // plays on awake
  // Four frames are 0.08 s, still short of the 0.1 s duration; two more make 0.12 s and pass it.
  world.Run(4, kFrame);
  EXPECT_TRUE(blast->isPlaying());
  world.Run(2, kFrame);
  EXPECT_FALSE(blast->isPlaying());

  blast->Play();
  EXPECT_TRUE(blast->isPlaying());
  world.Run(10, kFrame);
  EXPECT_FALSE(blast->isPlaying());
}

TEST_F(RenderTest, EmissionAndChildrenOfParticleSystems) {
  // As a scene builder sets it up: fields are set before the creation steps run.
  world.BeginBuild();
  GameObject* fire = world.CreateObject("Fire");
  GameObject* flames = world.CreateObject("Flames", fire);
  auto* root = fire->AddComponent<ParticleSystem>();
  // Inside the build block this still comes in time. Outside it a system is already playing when
  // AddComponent returns, as the one-shot test shows.
  root->playOnAwake = false;
  auto* child = flames->AddComponent<ParticleSystem>();
  child->playOnAwake = false;
  world.EndBuild();
  EXPECT_FALSE(root->isPlaying());

  root->Play();
  EXPECT_TRUE(child->isPlaying());
  // Play reached the child as well. Stop(false) halts the root alone, while the plain Stop()
  // further down also halts the child, even though the root has already stopped by then.
  root->Stop(false);
  EXPECT_FALSE(root->isPlaying());
  EXPECT_TRUE(child->isPlaying());

  // Emission is separate from playback: switching it off leaves the system playing, and it can be
  // switched on again without another Play.
  child->SetEmissionEnabled(false);
  EXPECT_TRUE(child->isPlaying());
  EXPECT_FALSE(child->isEmitting());
  child->SetEmissionEnabled(true);
  EXPECT_TRUE(child->isEmitting());
  world.Run(300, kFrame);  // looping systems keep playing
  EXPECT_TRUE(child->isPlaying());
  root->Stop();
  EXPECT_FALSE(child->isPlaying());
}

TEST_F(RenderTest, LabelsLightsAndOutlinesReportWhatIsSeen) {
  GameObject* go = world.CreateObject("Damage");
  auto* label = go->AddComponent<TextLabel3D>();
  label->SetText("-10");
  label->color = Color(0, 1, 0, 1);
  label->faceColor = Color(1, 1, 1, 0.5f);
  // The expected colour is the product of both colours channel by channel, so the alpha is 1 *
  // 0.5.
  EXPECT_EQ(label->shownColor(), Color(0, 1, 0, 0.5f));
  label->faceColor.a = 0.0f;
  EXPECT_FALSE(label->isVisible());

  auto* light = go->AddComponent<Light>();
  EXPECT_TRUE(light->isLit());
  light->SetEnabled(false);
  EXPECT_FALSE(light->isLit());

  auto* outline = go->AddComponent<OutlineHighlight>();
  EXPECT_FALSE(outline->isShown());
  outline->SetHighlighted(true);
  outline->overlay = 0.5f;
  outline->overlayMinIntensity = 0.5f;
  outline->glow = 0.4f;
  EXPECT_TRUE(outline->isShown());
  // Deactivating the object hides the outline but leaves the highlighted flag set.
  go->SetActive(false);
  EXPECT_FALSE(outline->isShown());
  EXPECT_TRUE(outline->highlighted());
}

}  // namespace
}  // namespace engine
