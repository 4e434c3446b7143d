/*
 * Parses short YAML texts and checks the resulting value tree: its shape, the line each value
 * starts on, aliases, empty input, and errors that begin with file and line.
 */
#include "engine/assets/YamlDocument.h"

#include <gtest/gtest.h>

namespace {

Value read(const std::string& text) {
    Value v;
    std::string error;
    EXPECT_TRUE(YamlDocument::readText(text, "t.yaml", v, error)) << error;
    return v;
}

std::string errorOf(const std::string& text) {
    Value v;
    std::string error;
    EXPECT_FALSE(YamlDocument::readText(text, "t.yaml", v, error)) << text;
    return error;
}

}  // namespace

TEST(YamlDocument, ReadsNestedListsAndMapsWithTheLinesTheyStartOn) {
    const Value v = read("# scene\nobjects:\n  - name: A\n    scale: [1, 2, 3]\n  - name: B\n    tag: ~\n");
    ASSERT_TRUE(v.isMap());
    const Value* objects = v.find("objects");
    ASSERT_TRUE(objects && objects->isList());
    ASSERT_EQ(objects->items().size(), 2u);
    const Value& a = objects->items()[0];
    EXPECT_EQ(a.line(), 3);
    EXPECT_EQ(a.find("name")->text(), "A");
    EXPECT_EQ(a.find("scale")->items()[2].text(), "3");
    EXPECT_EQ(a.find("scale")->line(), 4);
    const Value& b = objects->items()[1];
    EXPECT_EQ(b.line(), 5);
    EXPECT_TRUE(b.find("tag")->isNull());
    // A null value still keeps its line, so an error about it can be placed.
    EXPECT_EQ(b.find("tag")->line(), 6);
    // Entries keep the file's order.
    EXPECT_EQ(a.entries()[0].first, "name");
    EXPECT_EQ(a.entries()[1].first, "scale");
}

TEST(YamlDocument, AnAliasIsACopyOfItsAnchoredValue) {
    const Value v = read("a: &m {name: Shirt, color: [1, 0, 0]}\nb: *m\nc: &s 5\nd: *s\n");
    const Value* b = v.find("b");
    ASSERT_TRUE(b && b->isMap());
    EXPECT_EQ(b->find("name")->text(), "Shirt");
    EXPECT_EQ(b->find("color")->items().size(), 3u);
    // An alias works for a plain scalar as well as for a map.
    EXPECT_EQ(v.find("d")->text(), "5");
}

TEST(YamlDocument, EmptyTextIsNullAtLineOne) {
    for (const char* text : {"", "# nothing\n", "~\n"}) {
        const Value v = read(text);
        EXPECT_TRUE(v.isNull()) << text;
        EXPECT_EQ(v.line(), 1) << text;
    }
}

TEST(YamlDocument, ErrorsNameTheFileAndLine) {
    EXPECT_EQ(errorOf("a: 1\nb: 2\na: 3\n"), "t.yaml:3: duplicate key 'a'");
    EXPECT_EQ(errorOf("a: 1\n? [x, y]\n: 2\n").rfind("t.yaml:2: ", 0), 0u);
    EXPECT_EQ(errorOf("a: [1, 2\n").rfind("t.yaml:", 0), 0u);
    EXPECT_EQ(errorOf("a: *nowhere\n").rfind("t.yaml:1: ", 0), 0u);
}
