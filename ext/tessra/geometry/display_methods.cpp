// IfcProductHelper#show: the product's shape representations that match the
// context filters, their items handed to the block or to the items' own
// show, and the door and window fallback through the opening they fill.
#include <string>

#include "bridge/text.h"
#include "entry/type_symbols.h"
#include "entry/wrappers.h"
#include "geometry/methods.h"
#include "geometry/ruby_layer.h"

namespace tessra::geometry {

namespace {

// The context filters of one show call. Without filters a representation
// matches by its identifier "Body"; with one, the other takes its default.
struct Filters {
  bool given = false;
  std::string context_type;
  std::string context_identifier;
};

struct Display {
  Filters filters;
  bool with_block = false;
};

ID id_show() {
  static const ID id = rb_intern("show");
  return id;
}

// Whether a text attribute equals `expected` byte for byte; an absent text
// compares as "".
bool attribute_equals(const DispHandle& entity, const char* name, const std::string& expected) {
  Variant value;
  read_attribute(entity, name, value);
  return compare_bstr(expected.c_str(), text_of(*value)) == 0;
}

bool representation_matches(const Filters& filters, const DispHandle& representation,
                            IDispatch* context) {
  if (!filters.given) {
    return attribute_equals(representation, "RepresentationIdentifier", "Body");
  }
  // Without a context there is nothing the filters could match.
  if (!context) return false;
  const DispHandle c = plain_handle(context);
  return attribute_equals(c, "ContextType", filters.context_type) &&
         attribute_equals(c, "ContextIdentifier", filters.context_identifier);
}

// Shows the items of every matching representation of a product
// representation; `matched` tells whether any matched. Answers the value of
// the last item handled, false when none was.
VALUE display_representation(const Display& display, VALUE product,
                             const DispHandle& product_handle, IDispatch* product_representation,
                             VALUE extra, bool& matched) {
  VALUE result = Qfalse;
  const DispHandle shape = handle_for(product_representation, product_handle);
  Variant representations;
  read_attribute(shape, "Representations", representations);
  for_each_member(shape, *representations, [&](const Member& r) {
    if (!r.is_object) {
      throw_error(GeometryError::Kind::kRuntimeError, "Representations includes illegal member");
    }
    if (!r.object) return;
    const DispHandle representation = handle_for(r.object, product_handle);
    Variant context_holder;
    IDispatch* context_object = read_object(representation, "ContextOfItems", context_holder);
    if (!representation_matches(display.filters, representation, context_object)) return;
    matched = true;
    VALUE context = context_object ? wrap_protected(context_object, product_handle) : Qnil;
    Variant items;
    read_attribute(representation, "Items", items);
    for_each_member(representation, *items, [&](const Member& i) {
      VALUE item = i.object ? wrap_protected(i.object, product_handle) : Qnil;
      if (display.with_block) {
        result = protect_value([&] { return rb_yield(rb_assoc_new(item, context)); });
        return;
      }
      if (NIL_P(item)) return;
      const DispHandle item_handle = handle_for(i.object, product_handle);
      if (type_of(item_handle) == type_symbols.IfcExtrudedAreaSolid) {
        result = Qtrue;
        display_extruded_solid(item, item_handle, product, context, extra, false);
      } else if (responds_to(item, id_show())) {
        const VALUE args[] = {product, context, extra};
        result = call_ruby(item, id_show(), 3, args);
      }
      RB_GC_GUARD(item);
    });
    RB_GC_GUARD(context);
  });
  RB_GC_GUARD(result);
  return result;
}

// The display of a door or window whose own representations matched
// nothing: the representations of the openings it fills, with the door or
// window as the items' third argument.
VALUE display_filled_openings(const Display& display, VALUE product,
                              const DispHandle& product_handle, VALUE result) {
  Variant fills;
  get_used_in(product_handle, "IfcRelFillsElement", "RelatedBuildingElement", fills);
  if (!object_of(*fills)) return result;
  for_each_member(product_handle, *fills, [&](const Member& f) {
    if (!f.object) return;
    Variant opening_holder;
    IDispatch* opening_object =
        read_object(plain_handle(f.object), "RelatingOpeningElement", opening_holder);
    if (!opening_object) return;
    VALUE opening = wrap_protected(opening_object, product_handle);
    const DispHandle opening_handle = handle_for(opening_object, product_handle);
    Variant representation;
    if (IDispatch* r = read_object(opening_handle, "Representation", representation)) {
      bool matched = false;
      result = display_representation(display, opening, opening_handle, r, product, matched);
    }
    RB_GC_GUARD(opening);
  });
  return result;
}

bool has_representation(const DispHandle& product) {
  Variant holder;
  return read_object(product, "Representation", holder) != nullptr;
}

VALUE product_show_method(int argc, VALUE* argv, VALUE self) {
  const DispHandle handle = *get_handle(self);
  // A product without a representation answers false before its arguments
  // are looked at.
  if (!RTEST(ruby_boundary([&] { return has_representation(handle) ? Qtrue : Qfalse; }))) {
    return Qfalse;
  }
  VALUE context_type, context_identifier, extra;
  rb_scan_args(argc, argv, "03", &context_type, &context_identifier, &extra);
  if (!NIL_P(context_type)) StringValue(context_type);
  if (!NIL_P(context_identifier)) StringValue(context_identifier);
  const bool with_block = rb_block_given_p();
  return ruby_boundary([&] {
    Display display;
    display.with_block = with_block;
    if (!NIL_P(context_type) || !NIL_P(context_identifier)) {
      display.filters.given = true;
      display.filters.context_type =
          NIL_P(context_type) ? "Design"
                              : std::string(RSTRING_PTR(context_type), RSTRING_LEN(context_type));
      display.filters.context_identifier =
          NIL_P(context_identifier)
              ? "Plan"
              : std::string(RSTRING_PTR(context_identifier), RSTRING_LEN(context_identifier));
    }
    Variant representation;
    IDispatch* r = read_object(handle, "Representation", representation);
    if (!r) return Qfalse;
    bool matched = false;
    VALUE result = display_representation(display, self, handle, r, extra, matched);
    if (matched) return result;
    const ID type = type_of(handle);
    if (type == type_symbols.IfcWindow || type == type_symbols.IfcDoor) {
      result = display_filled_openings(display, self, handle, result);
    }
    return result;
  });
}

}  // namespace

void define_product_show(VALUE product_helper) {
  rb_define_method(product_helper, "show", product_show_method, -1);
}

}  // namespace tessra::geometry
