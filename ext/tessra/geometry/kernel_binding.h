// The geometry kernel's Ruby surface: Design#each_mesh, IfcProductHelper#mesh
// (kernel_binding.cpp) and the Tessra::Mesh objects they hand out
// (mesh_class.cpp). The kernel reads the model of a design of this library's
// own model server directly, on worker threads without Ruby's lock.
#ifndef TESSRA_GEOMETRY_KERNEL_BINDING_H
#define TESSRA_GEOMETRY_KERNEL_BINDING_H

// Standard and kernel headers first: ruby.h redefines printf-style names.
#include "tessra/kernel/kernel.h"

#include <ruby.h>

namespace tessra::geometry {

// Defines Tessra::Mesh, Tessra::MeshRun, Tessra::MeshFailure,
// Tessra::MeshError, Design#each_mesh and IfcProductHelper#mesh. Runs after
// the Tessra and Design classes exist.
void define_kernel_classes();

// Tessra::Mesh.
void define_mesh_class(VALUE tessra);
// A Tessra::Mesh that takes over `mesh`. Its product is `product` when
// given, else made on request from instance mesh.product of `design`.
VALUE new_mesh(kernel::ProductMesh& mesh, VALUE design, VALUE product);
// The entity wrapper of instance i of a Design of this library's server
// (nil when there is none).
VALUE product_entity(VALUE design, reader::InstanceIndex i);

}  // namespace tessra::geometry

#endif  // TESSRA_GEOMETRY_KERNEL_BINDING_H
