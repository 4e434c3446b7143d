#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <vector>

template <class T>
class Reflect;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A half-line from a point, as the cameras hand them out for picking.
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
    Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

// Looks along its object's +Z with +Y up and draws the world onto the whole screen. Screen points are
// pixels from the bottom left, with z the distance ahead of the camera in world units. The sky of the
// Skybox clear is a plain sky colour. allowHDR is kept for the quality settings; frames are 8 bits a
// channel either way.
class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;
    static void reflect(Reflect<Camera>& r);

    // The first alive camera on an object tagged "MainCamera", or null.
    static Camera* main();
    // Alive cameras in drawing order: by depth, then in creation order.
    static std::vector<Camera*> allCameras();
    static constexpr Color skyColor{0.53f, 0.70f, 0.92f, 1.0f};

    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
    // Above 0, fieldOfView is the vertical angle at this aspect and the camera keeps the horizontal angle
    // that gives at every other aspect, as a canvas scaled by the screen's width keeps its layout. 0 keeps
    // the vertical angle.
    float widthFitAspect() const { return widthFitAspect_; }
    void setWidthFitAspect(float aspect) { widthFitAspect_ = aspect; }
    // The vertical angle the view has now, in degrees.
    float verticalFieldOfView() const;
    float nearClipPlane() const { return nearClipPlane_; }
    void setNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const { return farClipPlane_; }
    void setFarClipPlane(float distance) { farClipPlane_ = distance; }
    bool allowHDR() const { return allowHDR_; }
    void setAllowHDR(bool allow) { allowHDR_ = allow; }
    const Color& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const Color& color) { backgroundColor_ = color; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Half the view's height in world units, for orthographic cameras.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    // Layers drawn, one bit per layer.
    int cullingMask() const { return cullingMask_; }
    void setCullingMask(int mask) { cullingMask_ = mask; }

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 worldToScreenPoint(const Vector3& world) const;
    Vector3 screenToWorldPoint(const Vector3& screen) const;
    // As the screen points, in 0..1 across the view.
    Vector3 worldToViewportPoint(const Vector3& world) const;
    Vector3 viewportToWorldPoint(const Vector3& viewport) const;
    Ray screenPointToRay(const Vector3& screen) const;

private:
    float fieldOfView_ = 60.0f;
    float widthFitAspect_ = 0.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    bool allowHDR_ = false;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 0.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    float depth_ = 0.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    int cullingMask_ = -1;
};

template <>
struct EnumNames<CameraClearFlags> {
    static std::vector<std::pair<std::string_view, CameraClearFlags>> all() {
        return {{"Skybox", CameraClearFlags::Skybox},
                {"SolidColor", CameraClearFlags::SolidColor},
                {"Color", CameraClearFlags::SolidColor},
                {"Depth", CameraClearFlags::Depth},
                {"Nothing", CameraClearFlags::Nothing}};
    }
};
