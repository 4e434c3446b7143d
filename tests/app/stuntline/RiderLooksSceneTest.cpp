// The outfit chosen in the panel main menu dresses the showroom riders there and the rider of the ride.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/progress/GameMenuManager.h"
#include "game/ride/GamePlayManager.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// Searches by the shared material's name and returns the picture of the first renderer that
// matches, so the caller needs no object path. Null means either that no renderer wears the
// material or that it has no picture.
std::shared_ptr<Texture2D> pictureOf(const std::string& materialName) {
    for (const MeshRenderer* r : Object::findObjectsOfType<MeshRenderer>())
        if (r->sharedMaterial() && r->sharedMaterial()->name() == materialName)
            return r->sharedMaterial()->mainTexture();
    return nullptr;
}

}  // namespace

TEST(RiderLooks, TheChosenOutfitsDressTheShowroomRidersAndTheRiderOfTheRide) {
    TestRuntime rt;
    ASSERT_TRUE(rt.useProfile("assets/profiles/panel.yaml"));
    SceneManager::loadScene("MainMenu");
    rt.stepFrames(1);
    auto* menu = rt.find<GameMenuManager>("GameMenuManager");
    ASSERT_NE(menu, nullptr);
    // Compares material pointers, not looks: the riders must wear the menu's own material objects
    // for a picture set on those to show on them.
    EXPECT_EQ(rt.find<MeshRenderer>("Showroom/MaleRider/Shirt")->sharedMaterial(), menu->MaleMaterialShirt);
    EXPECT_EQ(rt.find<MeshRenderer>("Showroom/MaleRider/Helmet")->sharedMaterial(), menu->MaleMaterialHelmet);
    EXPECT_EQ(rt.find<MeshRenderer>("Showroom/FemaleRider/Shirt")->sharedMaterial(), menu->FeMaleMaterialShirt);

    // Choices count from 1 and the texture lists from 0, so female outfit 2 is expected at index 1
    // and male outfit 3 at index 2.
    menu->riderSelectionFeMale(2);
    menu->riderSelectionMale(3);
    rt.stepFrames(1);
    EXPECT_EQ(pictureOf("MaleShirt"), menu->MaleTexturesShirt.at(2));
    EXPECT_EQ(pictureOf("MaleHelmet"), menu->MaleTexturesHelmet.at(2));
    EXPECT_EQ(pictureOf("FemaleShirt"), menu->FeMaleTexturesShirt.at(1));

    GameMenuManager::modeNum = 1;
    GameMenuManager::levelNum = 1;
    SceneManager::loadScene("scene1");
    rt.stepFrames(2);
    auto* ride = Object::findObjectOfType<GamePlayManager>();
    ASSERT_NE(ride, nullptr);
    // Without this check, a missing shirt would pass the next comparison if the list entry were
    // null too.
    ASSERT_NE(pictureOf("MaleShirt"), nullptr) << "the male bike's rider wears the shared shirt";
    EXPECT_EQ(pictureOf("MaleShirt"), ride->MaleTexturesShirt.at(2));
    EXPECT_EQ(pictureOf("MaleHelmet"), ride->MaleTexturesHelmet.at(2));
}
