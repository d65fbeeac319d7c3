// The reader model behind this component's objects, for native code linked
// into the same library (the geometry kernel's Ruby surface reads the model
// directly instead of through Automation calls). Objects of any other
// component (another server installed in this one's place) answer no.
#ifndef TESSRA_SERVER_MODEL_H
#define TESSRA_SERVER_MODEL_H

#include "tessra/automation.h"
#include "tessra/reader/model.h"

namespace tessra::server {

// When `design` is a design object of this component: its model, with one
// counted reference to the design placed in *keep (the model lives as long
// as that reference; the caller releases it). Null, *keep null, for any
// other object.
const reader::Model* design_model(IDispatch* design, IDispatch** keep);

// When `entity` is an entity object of this component: its design (not
// counted; the entity holds it) and the instance's position in the design's
// model.
bool entity_instance(IDispatch* entity, IDispatch** design, reader::InstanceIndex* index);

// A new entity object (one reference, the caller's) for instance `index` of a
// design object of this component; null for any other object or an index
// outside the model.
IDispatch* entity_object(IDispatch* design, reader::InstanceIndex index);

}  // namespace tessra::server

#endif  // TESSRA_SERVER_MODEL_H
