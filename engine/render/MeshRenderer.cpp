#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshFilter.h"

void MeshRenderer::reflect(Reflect<MeshRenderer>& r) { r.inherit<Renderer>(); }

STUNTLINE_COMPONENT(MeshRenderer);

void MeshRenderer::collect(DrawList& list, const Camera&) const {
    const MeshFilter* filter = getComponent<MeshFilter>();
    if (!filter) return;
    // The primitive meshes live for the whole process; a mesh set in code lives as long as its filter.
    const Mesh* mesh = filter->mesh().get();
    list.addMesh(*mesh, drawMaterial(), transform().localToWorldMatrix());
}
