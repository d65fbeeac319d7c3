// IfcElementHelper#each_void and IfcOpeningElementHelper#each_fill: the
// objectified void and fill relationships walked backwards.
#include "entry/wrappers.h"
#include "geometry/methods.h"
#include "geometry/ruby_layer.h"

namespace tessra::geometry {

namespace {

// Yields the `yielded` entity of every `relationship` whose `referring`
// attribute names the receiver; returns the receiver.
VALUE each_related(int argc, VALUE* argv, VALUE self, const char* relationship,
                   const char* referring, const char* yielded) {
  // Takes no arguments; any given raise ArgumentError before the handle is read.
  rb_scan_args(argc, argv, "0");
  const DispHandle handle = *get_handle(self);
  return ruby_boundary([&] {
    Variant relationships;
    get_used_in(handle, relationship, referring, relationships);
    // No relationship list means nothing to yield, so the receiver comes back with the block never
    // called.
    if (!object_of(*relationships)) return self;
    for_each_member(handle, *relationships, [&](const Member& m) {
      // Members that hold no object are skipped.
      if (!m.object) return;
      VALUE related = Qnil;
      {
        // Scoped so the attribute value is released before the block runs.
        Variant value;
        read_attribute(plain_handle(m.object), yielded, value);
        related = wrap_protected(object_of(*value), handle);
      }
      // Each element is yielded through protect, one at a time, in the order for_each_member
      // visits the relationships.
      protect([&] { rb_yield(related); });
    });
    return self;
  });
}

// Walks from a building element to each opening that voids it.
VALUE each_void_method(int argc, VALUE* argv, VALUE self) {
  return each_related(argc, argv, self, "IfcRelVoidsElement", "RelatingBuildingElement",
                      "RelatedOpeningElement");
}

// Walks from an opening to each element that fills it.
VALUE each_fill_method(int argc, VALUE* argv, VALUE self) {
  return each_related(argc, argv, self, "IfcRelFillsElement", "RelatingOpeningElement",
                      "RelatedBuildingElement");
}

}  // namespace

void define_each_void(VALUE element_helper) {
  rb_define_method(element_helper, "each_void", each_void_method, -1);
}

void define_each_fill(VALUE opening_helper) {
  rb_define_method(opening_helper, "each_fill", each_fill_method, -1);
}

}  // namespace tessra::geometry
