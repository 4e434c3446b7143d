/*
 * Checks components that pick a colour, a material or a texture at random from a list. Because a
 * single draw proves little, the tests repeat it on new objects and collect the results in a set.
 * Lists are filled before the object wakes or before its first frame.
 */
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/framework/MaterialRandomChanger.h"
#include "game/framework/MeterialcolorChange.h"
#include "game/framework/SetRandomTextureToMaterial.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <set>

TEST(MeterialcolorChange, TintsFromEveryColourButTheLast) {
    TestRuntime rt;
    // Blue is last and the only colour with a blue part, so a drawn b above 0 would reveal it. The
    // red part then tells the other two apart: 1 for red, 0 for green.
    const std::vector<Color> colours{Color::red(), {0, 1, 0, 1}, {0, 0, 1, 1}};
    std::set<float> drawn;
    for (int i = 0; i < 60; ++i) {
        GameObject* o = rt.make("Crate");
        o->setActive(false);
        auto* tint = o->addComponent<MeterialcolorChange>();
        tint->materials = {Material::create()};
        tint->Colors = colours;
        o->setActive(true);
        rt.stepFrames(1);
        const Color c = tint->materials[0]->getColor("_TintColor");
        EXPECT_EQ(c.b, 0.0f) << "the last colour was drawn";
        drawn.insert(c.r);
    }
    // Two values mean that both permitted colours turned up within sixty draws.
    EXPECT_EQ(drawn.size(), 2u);
}

TEST(MeterialcolorChange, ASingleColourIsTheOneDrawn) {
    TestRuntime rt;
    auto* tint = rt.make("Crate")->addComponent<MeterialcolorChange>();
    // The null entry must not keep the first material from being tinted. With one colour, the rule
    // that leaves out the last does not apply.
    tint->materials = {Material::create(), nullptr};
    tint->Colors = {Color::red()};
    rt.stepFrames(1);
    EXPECT_EQ(tint->materials[0]->getColor("_TintColor").r, 1.0f);
}

TEST(MeterialcolorChange, RandomMaterialsAndTexturesComeFromTheirLists) {
    TestRuntime rt;
    const auto a = Material::create(), b = Material::create();
    std::set<Material*> given;
    for (int i = 0; i < 30; ++i) {
        GameObject* o = rt.make("Rock");
        o->setActive(false);
        auto* renderer = o->addComponent<MeshRenderer>();
        o->addComponent<MaterialRandomChanger>()->materials = {a, b};
        o->setActive(true);
        rt.stepFrames(1);
        given.insert(renderer->material().get());
    }
    // Compared by pointer: the renderer holds the listed materials themselves, not copies.
    EXPECT_EQ(given, (std::set<Material*>{a.get(), b.get()}));

    GameObject* o = rt.make("Billboard");
    o->setActive(false);
    auto* renderer = o->addComponent<MeshRenderer>();
    renderer->setMaterial(Material::create());
    auto* textured = o->addComponent<SetRandomTextureToMaterial>();
    textured->render = renderer;
    textured->Tex = {std::make_shared<Texture2D>(2, 2)};
    o->setActive(true);
    // Checked without stepping a frame, so the texture is set during activation. With one entry in
    // the list the draw has a known result.
    EXPECT_EQ(renderer->material()->getTexture("_mask3"), textured->Tex[0]);
}
