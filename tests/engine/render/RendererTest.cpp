/*
 * Tests what renderers hand over for drawing, and the materials and shader globals they use,
 * without a graphics context. Renderers collect into a draw list built from the camera's view
 * matrix; the list keeps opaque meshes apart from blended draws and returns the latter farthest
 * first. Other tests cover when a material is shared or copied, how long named materials and
 * globals live, and how property names map to material fields.
 */
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

class RendererTest : public ::testing::Test {
protected:
    MeshRenderer* box(const std::string& name, std::shared_ptr<Material> material) {
        GameObject* o = rt.make(name);
        // The filter keeps its default mesh; the sorting test depends on that yielding a draw for
        // each box.
        o->addComponent<MeshFilter>();
        auto* r = o->addComponent<MeshRenderer>();
        r->setSharedMaterial(std::move(material));
        return r;
    }

    TestRuntime rt;
    // Initialised after rt, which has to exist before the camera's object can be made.
    Camera* camera = rt.make("Camera")->addComponent<Camera>();
};

}  // namespace

TEST_F(RendererTest, MaterialIsAPrivateCopyOfTheSharedOne) {
    auto shared = Material::create(Color::red());
    MeshRenderer* a = box("A", shared);
    MeshRenderer* b = box("B", shared);

    // The first material() call gives this renderer its own copy and installs it, so
    // sharedMaterial() returns that copy from then on.
    a->material()->setColor(Color::green());
    EXPECT_EQ(shared->color(), Color::red()) << "the shared material is untouched";
    EXPECT_EQ(b->sharedMaterial()->color(), Color::red());
    EXPECT_EQ(a->material()->color(), Color::green());
    EXPECT_EQ(a->material(), a->sharedMaterial()) << "copied once, then kept";

    shared->setColor(Color::blue());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::blue()) << "recolouring a shared material recolours its users";
    // The copy has lost its link to the original: b turns blue with it, while a stays green.
    EXPECT_EQ(a->material()->color(), Color::green());
}

TEST_F(RendererTest, OpaqueMeshesAndBlendedDrawsAreSortedApart) {
    camera->transform().setPosition({0, 0, -10});
    box("Opaque", Material::create(Color::red()))->transform().setPosition({0, 0, 5});
    // White is fully opaque here; the sprite shader alone puts this box among the blended draws.
    // The next one is blended because of its alpha of 0.5.
    box("Near", Material::create(Color::white(), Shader::spritesDefault))->transform().setPosition({0, 0, 1});
    box("Far", Material::create({1, 1, 1, 0.5f}))->transform().setPosition({0, 0, 30});
    // Built after the camera has moved, because depths are measured with the view matrix passed in
    // here.
    DrawList list(camera->worldToCameraMatrix());
    for (auto* r : Object::findObjectsOfType<MeshRenderer>()) r->collect(list, *camera);

    ASSERT_EQ(list.opaque().size(), 1u);
    EXPECT_EQ(list.opaque()[0].material->color(), Color::red());
    const auto blended = list.blendedFarthestFirst();
    ASSERT_EQ(blended.size(), 2u);
    // Depth is the distance along the view: 30 - (-10) = 40 for the far box and 1 - (-10) = 11 for
    // the near one.
    EXPECT_FLOAT_EQ(blended[0]->depth, 40.0f);
    EXPECT_FLOAT_EQ(blended[1]->depth, 11.0f);
}

TEST_F(RendererTest, LinesAreStripsOfTheirWidthFacingTheCamera) {
    camera->transform().setPosition({0, 0, -10});
    auto* line = rt.make("Beam")->addComponent<LineRenderer>();
    line->setPositions({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}});
    line->setStartWidth(0.2f);
    line->setEndWidth(0.6f);
    line->setColor(Color::green());
    DrawList list(camera->worldToCameraMatrix());
    line->collect(list, *camera);

    const auto blended = list.blendedFarthestFirst();
    ASSERT_EQ(blended.size(), 1u);
    // A reference into the list's data, valid while list lives.
    const auto& v = blended[0]->vertices;
    ASSERT_EQ(v.size(), 12u) << "two segments of two triangles";
    // Starting from 0 is sound because the line runs along y = 0, with its edges on either side.
    float lowest = 0, highest = 0;
    for (const WorldVertex& w : v) {
        EXPECT_FLOAT_EQ(w.position.z, 0.0f) << "the strip faces a camera looking along +Z";
        EXPECT_EQ(w.color, Color::green());
        lowest = std::min(lowest, w.position.y);
        highest = std::max(highest, w.position.y);
    }
    // The wide end reaches 0.3 above and below the line, and no other part of the strip is wider.
    EXPECT_NEAR(highest - lowest, 0.6f, 1e-5f) << "the end width";
    // The first two vertices are the opposite edges of the strip at its first point.
    EXPECT_NEAR(std::abs(v[0].position.y - v[1].position.y), 0.2f, 1e-5f) << "the start width";

    line->setPositionCount(1);
    // A fresh list, since the first one still holds the strip collected above.
    DrawList none(camera->worldToCameraMatrix());
    line->collect(none, *camera);
    EXPECT_EQ(none.size(), 0u) << "one point draws nothing";
}

TEST(RenderState, SharedMaterialsAndShaderGlobalsStartOverWithEachRuntime) {
    // Declared outside the block so that the old material outlives its runtime. Were it freed, a
    // new material could land at the same address and make the inequality below meaningless.
    std::shared_ptr<Material> first;
    {
        TestRuntime rt;
        first = Material::named("Shirt");
        EXPECT_EQ(Material::named("Shirt"), first);
        Shader::setGlobalFloat("_CurvatureX", 0.002f);
        Shader::setGlobalVector("_Wind", {1, 2, 3, 4});
        EXPECT_EQ(Shader::getGlobalFloat("_CurvatureX"), 0.002f);
        EXPECT_EQ(Shader::getGlobalVector("_Wind"), Vector4(1, 2, 3, 4));
    }
    // Made after the first runtime has been destroyed at the end of the block. Globals that have
    // not been set read as zero.
    TestRuntime rt;
    EXPECT_NE(Material::named("Shirt"), first);
    EXPECT_EQ(Shader::getGlobalFloat("_CurvatureX"), 0.0f);
    EXPECT_EQ(Shader::getGlobalVector("_Wind"), Vector4(0.0f));
}

TEST(Material, PropertyNamesReachTheMainTextureAndColour) {
    Material m;
    auto texture = Texture2D::create(2, 2);
    // _MainTex and _Color reach the same values as mainTexture() and color(). Other texture names
    // keep their own entries, and a name that was not set yields null.
    m.setTexture("_MainTex", texture);
    m.setColor("_Color", Color::yellow());
    m.setTexture("_mask3", texture);
    m.setTextureOffset("_MainTex", {-0.5f, 0});
    EXPECT_EQ(m.mainTexture(), texture);
    EXPECT_EQ(m.color(), Color::yellow());
    EXPECT_EQ(m.getTexture("_mask3"), texture);
    EXPECT_EQ(m.getTexture("_Other"), nullptr);
    EXPECT_EQ(m.mainTextureOffset(), Vector2(-0.5f, 0));
    EXPECT_FALSE(m.isSprite());
    // Whether a material counts as a sprite follows its shader name, so changing the name is
    // enough to switch it.
    m.setShaderName("Sprites/Default");
    EXPECT_TRUE(m.isSprite());
}
