#include "game/ads/mediation/adapters/AdsMediatorLink.h"

#include "engine/core/GameObject.h"

AdsMediatorLink* AdsMediatorLink::live() { return Object::findObjectOfType<AdsMediatorLink>(); }
