/*
 * Answers for a scene's roots by searching the current runtime's objects.
 */
#include "engine/core/Scene.h"

#include "engine/core/Runtime.h"

std::vector<GameObject*> Scene::rootObjects() const { return Runtime::current().rootsOf(*this); }
