/*
 * Loads scene files and checks that the values written in them arrive in the render components.
 * The first test reads one scene with a camera, two meshes sharing a material, a sprite and a
 * line, then looks objects up by name. The second loads a scene whose material names a texture
 * that does not exist and expects the load to fail with a useful log. Both take their textures
 * from the fixtures folder.
 */
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

TestRuntime::Options fixtureAssets() {
    TestRuntime::Options options;
    // Texture names inside the scenes are looked up in this folder, while the scene files
    // themselves are passed by their longer path.
    options.assetsDir = "tests/engine/render/fixtures";
    return options;
}

}  // namespace

TEST(RenderSceneFields, ReadCamerasMeshesMaterialsSpritesAndLines) {
    TestRuntime rt(fixtureAssets());
    ASSERT_TRUE(rt.loadScene("tests/engine/render/fixtures/render_scene.yaml"));

    Camera* camera = Camera::main();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->fieldOfView(), 50.0f);
    EXPECT_EQ(camera->farClipPlane(), 4000.0f);
    EXPECT_EQ(camera->clearFlags(), CameraClearFlags::SolidColor);
    // The blue byte 0x40 is 64, so the channel is 64 / 255, about 0.251.
    EXPECT_NEAR(camera->backgroundColor().b, 0x40 / 255.0f, 1e-6f);

    auto* crate = rt.find<MeshRenderer>("Crate");
    auto* shelf = rt.find<MeshRenderer>("Shelf");
    // Stops here if either object is missing, because the lines below dereference both pointers.
    ASSERT_TRUE(crate && shelf);
    EXPECT_EQ(rt.find<MeshFilter>("Crate")->primitive(), PrimitiveType::Cylinder);
    // Compares pointers: a primitive is one shared mesh, not a copy per filter.
    EXPECT_EQ(rt.find<MeshFilter>("Shelf")->mesh(), Mesh::primitive(PrimitiveType::Box));
    ASSERT_TRUE(crate->sharedMaterial());
    // Also a pointer comparison; two materials with equal values would not pass.
    EXPECT_EQ(crate->sharedMaterial(), shelf->sharedMaterial()) << "a named material is shared";
    EXPECT_EQ(crate->sharedMaterial()->color(), (Color{1, 0.5f, 0, 1}));
    EXPECT_TRUE(crate->sharedMaterial()->isSprite());
    ASSERT_TRUE(crate->sharedMaterial()->mainTexture());
    EXPECT_EQ(crate->sharedMaterial()->mainTexture()->width(), 16);

    auto* coin = rt.find<SpriteRenderer>("Coin");
    ASSERT_TRUE(coin && coin->sprite());
    // 8 pixels wide and 1 unit in size means 8 pixels per unit. The sprite covers half the width
    // of a 16-pixel picture such as the crate's.
    EXPECT_EQ(coin->sprite()->rect().width, 8.0f);
    EXPECT_EQ(coin->sprite()->size(), Vector2(1.0f, 1.0f));
    EXPECT_EQ(coin->color(), (Color{1, 1, 0, 1}));

    auto* beam = rt.find<LineRenderer>("Beam");
    ASSERT_TRUE(beam);
    EXPECT_EQ(beam->positionCount(), 2);
    EXPECT_EQ(beam->getPosition(1), Vector3(1, 2, 3));
    EXPECT_EQ(beam->startWidth(), 0.5f);
}

TEST(RenderSceneFields, AMissingTextureIsAFieldError) {
    TestRuntime rt(fixtureAssets());
    // A bad field makes the whole load return false, and the log names both the missing file and
    // the field that asked for it.
    EXPECT_FALSE(rt.loadScene("tests/engine/render/fixtures/missing_texture.yaml"));
    EXPECT_TRUE(rt.log().contains("nowhere.png: no such file"));
    EXPECT_TRUE(rt.log().contains("field 'material'"));
}
