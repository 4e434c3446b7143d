/*
 * Loads a component through its reflected fields and checks the kinds of value a scene file can
 * hold: enums, colours, lists, object references and nested structs. The reflect functions list
 * the field names, and EnumNames supplies the names for the enum. The same fields then drive
 * copying and the error for a wrong nested key.
 */
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

enum class AdKind { Interstitial, Rewarded, Banner };

struct Item {
    std::string name;
    int price = 0;
    Color colour;
    std::vector<std::string> tags;
    // Item is no component; its own reflect lets the items list be read and copied entry by entry.
    static void reflect(Reflect<Item>& r) {
        r.field("name", &Item::name)
            .field("price", &Item::price)
            .field("colour", &Item::colour)
            .field("tags", &Item::tags);
    }
};

struct Catalogue : MonoBehaviour {
    AdKind kind = AdKind::Interstitial;
    AdKind fallback = AdKind::Interstitial;
    Color tint;
    std::vector<Ref<GameObject>> spots;
    std::vector<Item> items;
    static void reflect(Reflect<Catalogue>& r) {
        r.field("kind", &Catalogue::kind)
            .field("fallback", &Catalogue::fallback)
            .field("tint", &Catalogue::tint)
            .field("spots", &Catalogue::spots)
            .field("items", &Catalogue::items);
    }
};

}  // namespace

template <>
struct EnumNames<AdKind> {
    // The specialisation stands outside the unnamed namespace because it has to be declared in a
    // namespace that encloses its template.
    static std::vector<std::pair<std::string_view, AdKind>> all() {
        return {{"Interstitial", AdKind::Interstitial}, {"Rewarded", AdKind::Rewarded}, {"Banner", AdKind::Banner}};
    }
};

STUNTLINE_COMPONENT(Catalogue);

TEST(FieldReading, EnumsByNameOrValueColoursListsAndNestedEntries) {
    TestRuntime rt;
    ASSERT_TRUE(rt.loadScene("tests/fixtures/scenes/catalogue.yaml"));
    auto* c = rt.find<Catalogue>("Shop");
    EXPECT_EQ(c->kind, AdKind::Rewarded);
    EXPECT_EQ(c->fallback, AdKind::Banner);
    EXPECT_FLOAT_EQ(c->tint.r, 1.0f);
    // The expected channel is a byte over 255: 128 / 255 is about 0.502, which the tolerance tells
    // apart from 0.5.
    EXPECT_NEAR(c->tint.g, 128.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(c->tint.a, 128.0f / 255.0f, 1e-6f);
    ASSERT_EQ(c->spots.size(), 2u);
    // The reference must resolve to the very object in the scene.
    EXPECT_EQ(c->spots[1].get(), rt.object("Shop/B"));
    ASSERT_EQ(c->items.size(), 2u);
    EXPECT_EQ(c->items[1].name, "Jacket");
    EXPECT_EQ(c->items[1].price, 400);
    EXPECT_FLOAT_EQ(c->items[1].colour.a, 0.5f);
    EXPECT_EQ(c->items[1].tags, (std::vector<std::string>{"warm", "cheap"}));
    EXPECT_FLOAT_EQ(c->items[0].colour.a, 1.0f);
}

TEST(FieldReading, AnUnknownFieldOfANestedEntryIsNamed) {
    TestRuntime rt;
    EXPECT_FALSE(rt.loadScene("tests/fixtures/scenes/bad_enum.yaml"));
    EXPECT_TRUE(rt.log().contains("bad_enum.yaml:6: object 'Shop': field 'items': unknown field 'prize'"));
}

TEST(FieldReading, CopiesOfAnObjectCarryListsAndEntriesAndRemapInnerReferences) {
    TestRuntime rt;
    ASSERT_TRUE(rt.loadScene("tests/fixtures/scenes/catalogue.yaml"));
    GameObject* copy = Object::instantiate(*rt.object("Shop"));
    auto* c = copy->getComponent<Catalogue>();
    EXPECT_EQ(c->items[1].tags.size(), 2u);
    // The copy's first spot must be the copy's own first child; the original's child here would
    // mean the reference was not remapped.
    EXPECT_EQ(c->spots[0].get(), &copy->transform().getChild(0)->gameObject());
}
