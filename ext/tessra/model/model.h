// The six wrapper classes. Each file defines one class and its methods.
#ifndef TESSRA_MODEL_MODEL_H
#define TESSRA_MODEL_MODEL_H

#include <ruby.h>

#include "bridge/dispatch.h"

void init_tessra_class();
void init_design_class();
void init_entities_class();
void init_entity_class();
void init_attributes_class();
void init_attribute_class();

// Design#schema_name, used by Tessra#open_design to settle the schema id.
VALUE design_schema_name(VALUE self);
// The hidden instance variable of a Design that holds the file name it was
// opened from.
ID design_path_id();

#endif  // TESSRA_MODEL_MODEL_H
