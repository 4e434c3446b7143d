#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneChanges.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

// Position, rotation and scale of an object, relative to its parent; the hierarchy lives here.
class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    // Setting a value it already has is no change: objects held in place every frame leave the world still.
    void setLocalPosition(const Vector3& p) {
        if (p == localPosition_) return;
        localPosition_ = p;
        noteChange();
    }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& q) {
        const Quaternion normalized = glm::normalize(q);
        if (normalized == localRotation_) return;
        localRotation_ = normalized;
        noteChange();
    }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s) {
        if (s == localScale_) return;
        localScale_ = s;
        noteChange();
    }
    Vector3 localEulerAngles() const;
    void setLocalEulerAngles(const Vector3& degrees);

    Vector3 position() const;
    void setPosition(const Vector3& p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    Vector3 eulerAngles() const;
    void setEulerAngles(const Vector3& degrees);
    Vector3 lossyScale() const;
    void setPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vectors::forward; }
    Vector3 right() const { return rotation() * Vectors::right; }
    Vector3 up() const { return rotation() * Vectors::up; }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 transformPoint(const Vector3& p) const;
    Vector3 inverseTransformPoint(const Vector3& p) const;
    Vector3 transformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 inverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }

    void translate(const Vector3& delta, bool inWorldSpace = false);
    void rotate(const Vector3& eulerDegrees, bool inWorldSpace = false);
    void lookAt(const Vector3& worldPoint, const Vector3& worldUp = Vectors::up);

    Transform* parent() const { return parent_; }
    // Keeps the world pose by default; with false the local values are kept instead.
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* getChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or a path of names separated by '/'.
    Transform* find(const std::string& path) const;
    bool isChildOf(const Transform& ancestor) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(childCount()); }
    void detachChildren();

    // The stamp of the latest change to this transform or any of its ancestors (pose, scale or parent):
    // it stays put while the world pose does.
    std::uint64_t chainChangedAt() const;
    // A system mirrors this transform (physics, for a collider on it): its changes and its ancestors' count as
    // watched from now on. Reparenting is a change of the moved transform, so the mirror looks and marks the
    // new chain too.
    void watchChain();

private:
    friend class GameObject;
    friend class Runtime;
    // The world rotation and scale, worked out again only after a change up the chain; the matrix and its
    // inverse only when asked, since bodies written back every step rarely need them.
    struct WorldPose {
        std::uint64_t chainStamp = 0;
        bool valid = false;
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 scale{1.0f};
    };
    struct WorldMatrix {
        std::uint64_t chainStamp = 0;
        bool valid = false;
        Matrix4x4 matrix{1.0f};
        std::uint64_t inverseStamp = 0;
        bool inverseValid = false;
        Matrix4x4 inverse{1.0f};
    };
    const WorldPose& world() const;
    const Matrix4x4& worldMatrix() const;
    const Matrix4x4& worldInverse() const;
    void noteChange() { changedAt_ = watched_ ? SceneChanges::note() : SceneChanges::noteUnwatched(); }
    void unlinkFromParent();

    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t changedAt_ = 0;
    bool watched_ = false;
    mutable WorldPose world_;
    mutable WorldMatrix matrix_;
};
