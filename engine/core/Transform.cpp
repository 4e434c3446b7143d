/*
 * Keeps a tree of local poses and derives world poses from it on demand. Setters work on local
 * values: a world-space setter first converts its argument through the parent, then calls the
 * local one, which stamps the change. Readers compare the newest stamp up the parent chain with
 * the one stored in their cache, so a change to an ancestor needs no walk down to its descendants.
 * Parent and child links are plain pointers that setParent and unlinkFromParent keep in step.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/math/Rotation.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

Vector3 Transform::localEulerAngles() const { return Rotation::eulerAngles(localRotation_); }
void Transform::setLocalEulerAngles(const Vector3& degrees) { setLocalRotation(Rotation::euler(degrees)); }

// Asks the parent first, so a read walks up to the root even when the cache is good; only the
// maths is saved. With an own stamp of 5 and a parent chain stamp of 9 the result is stamped 9,
// and it stays valid until a newer stamp appears in the chain.
const Transform::WorldPose& Transform::world() const {
    const WorldPose* parentPose = parent_ ? &parent_->world() : nullptr;
    const std::uint64_t stamp = parentPose ? std::max(changedAt_, parentPose->chainStamp) : changedAt_;
    if (world_.valid && world_.chainStamp == stamp) return world_;
    world_.rotation = parentPose ? parentPose->rotation * localRotation_ : localRotation_;
    // Multiplied axis by axis, with rotation left out: parent (2, 1, 1) and local (3, 1, 1) give
    // (6, 1, 1).
    world_.scale = parentPose ? parentPose->scale * localScale_ : localScale_;
    world_.chainStamp = stamp;
    world_.valid = true;
    return world_;
}

const Matrix4x4& Transform::worldMatrix() const {
    const std::uint64_t stamp = world().chainStamp;
    if (matrix_.valid && matrix_.chainStamp == stamp) return matrix_.matrix;
    const Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                            glm::scale(Matrix4x4(1.0f), localScale_);
    // Built from the parent's full matrix, not from the cached rotation and scale, because a
    // rotated child under an unevenly scaled parent is sheared, which those two cannot express.
    matrix_.matrix = parent_ ? parent_->worldMatrix() * local : local;
    matrix_.chainStamp = stamp;
    matrix_.valid = true;
    return matrix_.matrix;
}

const Matrix4x4& Transform::worldInverse() const {
    // This call must come first: it refreshes the chainStamp that the next line compares.
    const Matrix4x4& matrix = worldMatrix();
    if (matrix_.inverseValid && matrix_.inverseStamp == matrix_.chainStamp) return matrix_.inverse;
    matrix_.inverse = glm::inverse(matrix);
    matrix_.inverseStamp = matrix_.chainStamp;
    matrix_.inverseValid = true;
    return matrix_.inverse;
}

std::uint64_t Transform::chainChangedAt() const {
    std::uint64_t latest = changedAt_;
    for (const Transform* t = parent_; t; t = t->parent_) latest = std::max(latest, t->changedAt_);
    return latest;
}

void Transform::watchChain() {
    for (Transform* t = this; t; t = t->parent_) t->watched_ = true;
}

Vector3 Transform::position() const {
    // Needs only the parent's matrix: under an unrotated parent at (10, 0, 0) with scale 2, local
    // (1, 0, 0) lands at (12, 0, 0).
    return parent_ ? Vector3(parent_->worldMatrix() * Vector4(localPosition_, 1.0f)) : localPosition_;
}

void Transform::setPosition(const Vector3& p) {
    setLocalPosition(parent_ ? Vector3(parent_->worldToLocalMatrix() * Vector4(p, 1.0f)) : p);
}

Quaternion Transform::rotation() const { return world().rotation; }

void Transform::setRotation(const Quaternion& q) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::eulerAngles() const { return Rotation::eulerAngles(rotation()); }
void Transform::setEulerAngles(const Vector3& degrees) { setRotation(Rotation::euler(degrees)); }

Vector3 Transform::lossyScale() const { return world().scale; }

void Transform::setPositionAndRotation(const Vector3& p, const Quaternion& q) {
    setPosition(p);
    setRotation(q);
}

Matrix4x4 Transform::localToWorldMatrix() const { return worldMatrix(); }

Matrix4x4 Transform::worldToLocalMatrix() const { return worldInverse(); }

Vector3 Transform::transformPoint(const Vector3& p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1.0f)); }

Vector3 Transform::inverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}

void Transform::translate(const Vector3& delta, bool inWorldSpace) {
    // A local delta is turned by the rotation but not scaled, so its length is kept.
    setPosition(position() + (inWorldSpace ? delta : transformDirection(delta)));
}

void Transform::rotate(const Vector3& eulerDegrees, bool inWorldSpace) {
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    const Quaternion q = Rotation::euler(eulerDegrees);
    if (inWorldSpace)
        setRotation(q * rotation());
    else
        setLocalRotation(localRotation_ * q);
}

void Transform::lookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    setRotation(Rotation::lookRotation(worldPoint - position(), worldUp));
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (Transform* t = newParent; t; t = t->parent_)
        if (t == this) return;  // would make a cycle
    // The world pose, the old root and its scene must be read before unlinking, because they
    // depend on the old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    GameObject& object = gameObject();
    GameObject& oldRoot = root().gameObject();
    Scene* const oldScene = oldRoot.scene_;
    const bool wasInWorld = oldRoot.inWorld_;
    unlinkFromParent();
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(this);
    } else {
        // A detached object stays in the scene it was in.
        object.scene_ = oldScene;
        object.inWorld_ = wasInWorld;
        object.asset_ = oldRoot.asset_;
    }
    if (worldPositionStays) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1.0f);
        // Divides out the new parent's scale: world 6 under -2 gives 6 / 2 * -1 = -3. The 1e-6
        // floor prevents division by zero, and an axis where the parent is 0 ends up 0 through the
        // sign.
        localScale_ = worldScale / glm::max(glm::abs(parentScale), Vector3(1e-6f)) * glm::sign(parentScale);
    }
    // Needed even if the local values came out the same: the scale above is written directly, and
    // a new parent changes the world pose, so the caches need a new stamp.
    noteChange();
    object.refreshHierarchy();
}

void Transform::unlinkFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::getChild(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

// Goes down one level per name: "Arm/Hand" looks for Arm among the children, then for Hand among
// Arm's. The first child of that name wins, and a missing name ends the search with null.
Transform* Transform::find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const auto it = std::find_if(current->children_.begin(), current->children_.end(),
                                     [&](const Transform* c) { return c->gameObject().name() == part; });
        current = it == current->children_.end() ? nullptr : *it;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

bool Transform::isChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts places after removal: moving A to 2 in A, B, C leaves B, C and gives B, C,
    // A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::detachChildren() {
    // Loops over a copy because setParent removes the child from children_.
    const auto children = children_;
    for (Transform* child : children) child->setParent(nullptr);
}
STUNTLINE_COMPONENT(Transform);
