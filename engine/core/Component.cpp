#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::compareTag(const std::string& tag) const { return owner_->compareTag(tag); }
const std::string& Component::objectName() const { return owner_->name(); }
