/*
 * Stands in for the real painter: it stores canvas sizes and triangle lists in call order, and
 * lets tests measure a stored draw by its box or area.
 */
#pragma once
#include "engine/render/UiPainter.h"

#include <algorithm>
#include <vector>

// Keeps what the UI draws, for tests that need no GPU.
class RecordingPainter final : public UiPainter {
public:
    struct Draw {
        std::vector<UiVertex> vertices;
        const Texture2D* texture;

        // The box around the vertices.
        Rect bounds() const {
            // Starting from inverted extremes lets the first vertex set both corners. Without
            // vertices the width stays at -2e9, so bounds() has meaning only for a non-empty draw.
            Vector2 low{1e9f}, high{-1e9f};
            for (const UiVertex& v : vertices) {
                low = glm::min(low, v.position);
                high = glm::max(high, v.position);
            }
            return {low.x, low.y, high.x - low.x, high.y - low.y};
        }
        // The area the triangles cover.
        float area() const {
            float sum = 0;
            for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
                const Vector2 a = vertices[i + 1].position - vertices[i].position;
                const Vector2 b = vertices[i + 2].position - vertices[i].position;
                // Half the cross product; the absolute value makes winding irrelevant, and
                // overlapping triangles count twice.
                sum += std::abs(a.x * b.y - a.y * b.x) / 2;
            }
            return sum;
        }
    };

    void beginCanvas(const Vector2& size) override { canvasSizes.push_back(size); }
    void drawTriangles(const std::vector<UiVertex>& vertices, const Texture2D* texture) override {
        draws.push_back({vertices, texture});
    }

    std::vector<Vector2> canvasSizes;
    std::vector<Draw> draws;
};
