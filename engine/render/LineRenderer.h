#pragma once
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

#include <vector>

template <class T>
class Reflect;

// A strip through its points, turned to face the camera, unlit and blended; width and colour run from
// the start values at the first point to the end values at the last.
class LineRenderer : public Renderer {
public:
    static void reflect(Reflect<LineRenderer>& r);

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin.
    void setPositionCount(int count);
    Vector3 getPosition(int index) const;
    void setPosition(int index, const Vector3& position);
    const std::vector<Vector3>& positions() const { return positions_; }
    void setPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    // Points in world space, or in the object's space.
    bool useWorldSpace() const { return useWorldSpace_; }
    void setUseWorldSpace(bool world) { useWorldSpace_ = world; }

    float startWidth() const { return startWidth_; }
    void setStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void setEndWidth(float width) { endWidth_ = width; }
    void setWidth(float width) { startWidth_ = endWidth_ = width; }
    const Color& startColor() const { return startColor_; }
    void setStartColor(const Color& color) { startColor_ = color; }
    const Color& endColor() const { return endColor_; }
    void setEndColor(const Color& color) { endColor_ = color; }
    void setColor(const Color& color) { startColor_ = endColor_ = color; }

    void collect(DrawList& list, const Camera& camera) const override;

private:
    std::vector<Vector3> worldPoints() const;

    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
};
