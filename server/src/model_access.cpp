/*
 * Bridges automation objects and the reader model: a design's model, an entity's design and
 * instance, and entity objects built by index.
 */
#include "design_object.h"
#include "tessra/server_model.h"

namespace tessra::server {

const reader::Model* design_model(IDispatch* design, IDispatch** keep) {
  *keep = nullptr;
  DesignObject* d = DesignObject::from(design);
  if (!d) return nullptr;
  *keep = d;  // the reference from() took
  return &d->model();
}

bool entity_instance(IDispatch* entity, IDispatch** design, reader::InstanceIndex* index) {
  DesignObject* d = nullptr;
  if (!entity_of(entity, &d, index)) return false;
  *design = d;
  return true;
}

IDispatch* entity_object(IDispatch* design, reader::InstanceIndex index) {
  // Adopting means the reference from() took is dropped on return; an index past the model's end
  // answers null.
  Ref<DesignObject> d = Ref<DesignObject>::adopt(DesignObject::from(design));
  if (!d || index >= d->model().size()) return nullptr;
  return new_entity(d.get(), index);
}

}  // namespace tessra::server
