/*
 * Converts Automation VARIANTs into Ruby values and Ruby values into call arguments, and reads
 * typed answers from model-server calls. read_attribute_value fetches an attribute's "Value" and
 * asks for a node type only when the kind of value needs one. It then passes both to
 * variant_to_ruby, which follows VARIANT references, hands arrays to a SAFEARRAY walk that
 * recurses for lists of lists, and wraps objects as entities or entity collections. Every step
 * that holds a VARIANT or a locked array does its work inside rb_ensure, so a Ruby raise midway
 * still clears or unlocks it. The reverse path, ruby_to_variant, fills one call argument from a
 * Ruby value.
 */
#include "bridge/conversion.h"

#include "bridge/text.h"
#include "entry/schema_table.h"
#include "entry/wrappers.h"

namespace {

// The tag of a VARIANT that points at another VARIANT; variant_to_ruby and target_of follow chains
// of these hop by hop.
constexpr VARTYPE kVariantRef = VT_BYREF | VT_VARIANT;
// By-reference chains longer than this are refused rather than followed.
constexpr int kMaxReferenceSteps = 64;
// Arrays nested deeper than this (lists of lists, as IFC4 point and index
// lists are) are refused rather than walked.
constexpr int kMaxArrayDepth = 64;

// The "Value" of an attribute and the node-type answer, cleared by the
// ensure clause of read_attribute_value whatever the conversion does.
struct ValueRead {
  const DispHandle* attribute;
  // Both VARIANTs are initialised before rb_ensure runs, so the clearing step can clear them even
  // when the first get_property raises.
  VARIANT value;
  VARIANT node_type;
};

// Body run under rb_ensure. It may raise at any call, and every VARIANT it fills lives in the
// ValueRead, so the ensure clause clears it.
VALUE convert_value(VALUE data) {
  ValueRead* read = reinterpret_cast<ValueRead*>(data);
  get_property(read->attribute, u"Value", &read->value);
  const VARIANT* value = &read->value;
  // A plain VT_VARIANT answer is looked through once to the VARIANT it points at; a null pointer
  // there gives nil.
  if (value->vt == VT_VARIANT) value = value->pvarVal;
  if (!value) return Qnil;
  // The kind of value decides which node-type property is asked. An object asks "NodeType"; any
  // other non-empty value (array, number, text) asks "AggNodeType"; VT_EMPTY asks nothing and
  // leaves the node type 0.
  if (value->vt == VT_DISPATCH) {
    get_property(read->attribute, u"NodeType", &read->node_type);
  } else if (value->vt != VT_EMPTY) {
    get_property(read->attribute, u"AggNodeType", &read->node_type);
  }
  // The node type may come back as a 32-bit or a 16-bit integer; any other answer leaves 0.
  int32_t node_type = 0;
  if (read->node_type.vt == VT_I4) node_type = read->node_type.lVal;
  if (read->node_type.vt == VT_I2) node_type = read->node_type.iVal;
  return variant_to_ruby(value, node_type, read->attribute);
}

// Clearing a VARIANT that is still VT_EMPTY does nothing, so this is correct however many
// get_property calls ran.
VALUE clear_value_read(VALUE data) {
  ValueRead* read = reinterpret_cast<ValueRead*>(data);
  VariantClear(&read->node_type);
  VariantClear(&read->value);
  return Qnil;
}

// An array walk; the ensure clause unlocks the array.
struct ArrayWalk {
  SAFEARRAY* array;
  VARTYPE array_type;  // the value's whole type, flags included
  // Bounds of dimension 1 only; these start as 0 and -1 and are filled in before the walk.
  LONG lower;
  LONG upper;
  // Node type and handle are handed unchanged to every element, nested arrays included.
  int32_t node_type;
  const DispHandle* handle;
  int depth;  // 1 for the attribute's own array
};

VALUE nested_array_to_ruby(const VARIANT* value, int32_t node_type, const DispHandle* handle,
                           int depth);

// Reads one element from its raw storage. type is the array's element type without flags, so
// element points at a SHORT, LONG, float, double, BSTR and so on according to it.
VALUE convert_element(const void* element, VARTYPE type, const ArrayWalk* walk) {
  switch (type) {
    case VT_EMPTY:
    case VT_NULL:
      return Qnil;
    case VT_I2:
      return INT2FIX(*static_cast<const SHORT*>(element));
    case VT_I4:
      return INT2NUM(*static_cast<const LONG*>(element));
    case VT_R4:
      return DBL2NUM(double(*static_cast<const float*>(element)));
    case VT_R8:
      return DBL2NUM(*static_cast<const double*>(element));
    case VT_BSTR:
      return bstr_to_string(*static_cast<BSTR const*>(element));
    case VT_DISPATCH:
      // Objects inside arrays are always wrapped as entities, whatever the node type; a null
      // element gives nil.
      return wrap_entity(*static_cast<IDispatch* const*>(element), walk->handle);
    case VT_ERROR:
      return INT2NUM(*static_cast<const SCODE*>(element));
    case VT_BOOL:
      return *static_cast<const VARIANT_BOOL*>(element) ? Qtrue : Qfalse;
    case VT_VARIANT: {
      // An element that is itself an array (a list of lists) becomes a
      // nested Ruby Array.
      const VARIANT* inner = static_cast<const VARIANT*>(element);
      // A nested array within the depth limit recurses one level deeper. For example, a list of
      // point lists is read at depth 1 and each point list at depth 2.
      if ((inner->vt & VT_ARRAY) && walk->depth < kMaxArrayDepth) {
        return nested_array_to_ruby(inner, walk->node_type, walk->handle, walk->depth + 1);
      }
      // Any other element goes to variant_to_ruby as a by-reference VARIANT rather than directly.
      // variant_to_ruby tests VT_ARRAY only before following references, so an array nested past
      // kMaxArrayDepth reaches its default case and raises instead of restarting at depth 1.
      VARIANT reference;
      VariantInit(&reference);
      reference.vt = kVariantRef;
      reference.pvarVal = const_cast<VARIANT*>(inner);
      return variant_to_ruby(&reference, walk->node_type, walk->handle);
    }
    case VT_UI1:
      return INT2FIX(*static_cast<const BYTE*>(element));
    default:
      // The failure reports the array's whole type, flags included, not just the element type.
      raise_conversion_failed(ConversionFailure::kUnknownArrayType, long(walk->array_type));
  }
}

// Body run while the array is locked; it builds the Ruby Array in index order from lower to upper.
VALUE walk_array(VALUE data) {
  const ArrayWalk* walk = reinterpret_cast<const ArrayWalk*>(data);
  const VARTYPE type = walk->array_type & VT_TYPEMASK;
  VALUE out = rb_ary_new();
  // An array whose elements are smaller than their type says would be read
  // past its end; it gives no elements.
  const size_t needed = safearray_element_size(type);
  // A size of 0 from safearray_element_size skips this check.
  if (needed && walk->array->cbElements < needed) return out;
  // The counter is 64-bit, so an upper bound equal to the largest LONG ends the loop instead of
  // wrapping around.
  for (int64_t i = walk->lower; i <= walk->upper; ++i) {
    LONG index = LONG(i);
    void* element = nullptr;
    // A failed element lookup ends the walk early, and the elements already converted are kept.
    if (SafeArrayPtrOfIndex(walk->array, &index, &element) != S_OK || !element) break;
    rb_ary_push(out, convert_element(element, type, walk));
  }
  return out;
}

VALUE unlock_array(VALUE data) {
  SafeArrayUnlock(reinterpret_cast<ArrayWalk*>(data)->array);
  return Qnil;
}

VALUE nested_array_to_ruby(const VARIANT* value, int32_t node_type, const DispHandle* handle,
                           int depth) {
  // Gives nil for a non-array, for a null array pointer (held directly or through VT_BYREF), and
  // when the bounds or the lock cannot be had.
  if (!(value->vt & VT_ARRAY)) return Qnil;
  SAFEARRAY* array =
      (value->vt & VT_BYREF) ? (value->pparray ? *value->pparray : nullptr) : value->parray;
  if (!array) return Qnil;
  ArrayWalk walk{array, value->vt, 0, -1, node_type, handle, depth};
  if (SafeArrayGetLBound(array, 1, &walk.lower) != S_OK ||
      SafeArrayGetUBound(array, 1, &walk.upper) != S_OK) {
    return Qnil;
  }
  // The array is locked only after the bounds are known, so no early return above has anything to
  // unlock; from here rb_ensure unlocks it even when an element conversion raises.
  if (SafeArrayLock(array) != S_OK) return Qnil;
  return rb_ensure(walk_array, reinterpret_cast<VALUE>(&walk), unlock_array,
                   reinterpret_cast<VALUE>(&walk));
}

// Answers tessra_cEntity unless schema_id is positive, the schema module exists, and the entity's
// "Type" names a class constant in it.
VALUE wrap_entity_class(IDispatch* entity, const DispHandle* parent) {
  VALUE klass = tessra_cEntity;
  if (parent->schema_id > 0) {
    const VALUE schema = schema_module(parent->schema_id);
    if (!NIL_P(schema)) {
      // A temporary handle with the interface uncounted, used only to ask "Type"; a non-text
      // answer passes a null BSTR to bstr_to_id.
      const DispHandle handle{entity, parent->design, parent->schema_id};
      VARIANT type;
      get_property(&handle, u"Type", &type);
      const ID name = bstr_to_id(type.vt == VT_BSTR ? type.bstrVal : nullptr);
      VariantClear(&type);
      // A type the schema lacks (files do hold records of types from other
      // schemas) stays a plain Entity.
      if (name && rb_is_const_id(name) && rb_const_defined_at(schema, name)) {
        const VALUE found = rb_const_get_at(schema, name);
        // A constant of that name that is not a class leaves the plain Entity class.
        if (RB_TYPE_P(found, T_CLASS)) klass = found;
      }
    }
  }
  return klass;
}

// Packs wrap's arguments into one VALUE so that run_wrap can be the body of with_variant_cleared.
struct WrapAnswer {
  IDispatch* object;
  VALUE (*wrap)(IDispatch*, const DispHandle*);
  const DispHandle* parent;
};

VALUE run_wrap(VALUE data) {
  const WrapAnswer* w = reinterpret_cast<const WrapAnswer*>(data);
  return w->wrap(w->object, w->parent);
}

}  // namespace

VALUE read_attribute_value(const DispHandle* attribute) {
  ValueRead read;
  read.attribute = attribute;
  // Both VARIANTs start empty so the ensure clause can clear them however far convert_value got.
  VariantInit(&read.value);
  VariantInit(&read.node_type);
  return rb_ensure(convert_value, reinterpret_cast<VALUE>(&read), clear_value_read,
                   reinterpret_cast<VALUE>(&read));
}

VALUE variant_to_ruby(const VARIANT* value, int32_t node_type, const DispHandle* handle) {
  if (value->vt & VT_ARRAY) return array_to_ruby(value, node_type, handle);
  // A chain of up to 64 references is followed; a null link gives nil, and a chain still a
  // reference after 64 hops raises kUnsupportedType.
  for (int steps = 0; value->vt == kVariantRef; ++steps) {
    if (!value->pvarVal) return Qnil;
    if (steps == kMaxReferenceSteps) {
      raise_conversion_failed(ConversionFailure::kUnsupportedType, long(value->vt));
    }
    value = value->pvarVal;
  }
  switch (value->vt) {
    case VT_EMPTY:
    case VT_NULL:
      return Qnil;
    case VT_I2:
      return INT2FIX(value->iVal);
    case VT_I4:
      return INT2NUM(value->lVal);
    case VT_R8:
      return DBL2NUM(value->dblVal);
    case VT_BSTR:
      return bstr_to_string(value->bstrVal);
    case VT_BOOL:
      return value->boolVal ? Qtrue : Qfalse;
    case VT_DISPATCH:
      // A null object gives nil before the node type is looked at. Entity and select node types
      // become one wrapped entity, an aggregate becomes an entity collection, and any other node
      // type raises kUnsupportedInstance.
      if (!value->pdispVal) return Qnil;
      if (node_type == tessra::kNodeEntity || node_type == tessra::kNodeSelect) {
        return wrap_entity(value->pdispVal, handle);
      }
      if (node_type == tessra::kNodeAggregate) return wrap_entities(value->pdispVal, handle);
      raise_conversion_failed(ConversionFailure::kUnsupportedInstance, long(node_type));
    default:
      raise_conversion_failed(ConversionFailure::kUnsupportedType, long(value->vt));
  }
}

VALUE array_to_ruby(const VARIANT* value, int32_t node_type, const DispHandle* handle) {
  // Outer arrays start at depth 1; only nested arrays count deeper.
  return nested_array_to_ruby(value, node_type, handle, 1);
}

VALUE wrap_entity(IDispatch* entity, const DispHandle* parent) {
  if (!entity) return Qnil;
  const VALUE klass = wrap_entity_class(entity, parent);
  // The wrapper gets the parent's design and schema id, so entities reached from it resolve their
  // classes in the same schema.
  return wrap_object(klass, entity, parent->design, parent->schema_id);
}

void ruby_to_variant(VALUE value, VARIANT* target) {
  switch (rb_type(value)) {
    case T_FIXNUM: {
      // Integers that fit a 32-bit argument go as VT_I4, all others as
      // VT_R8 rather than being cut to 32 bits.
      const long n = FIX2LONG(value);
      // With a 64-bit long, 42 goes as VT_I4 42, while 3000000000 does not fit and goes as VT_R8
      // 3000000000.0.
      if (n >= INT32_MIN && n <= INT32_MAX) {
        target->vt = VT_I4;
        target->lVal = LONG(n);
      } else {
        target->vt = VT_R8;
        target->dblVal = double(n);
      }
      return;
    }
    case T_BIGNUM:
      // Bignums always go as VT_R8, which loses precision beyond 2^53.
      target->vt = VT_R8;
      target->dblVal = rb_big2dbl(value);
      return;
    case T_FLOAT:
      target->vt = VT_R8;
      target->dblVal = RFLOAT_VALUE(value);
      return;
    case T_STRING:
      // The length is checked before string_to_bstr allocates, so a raise here leaves target
      // VT_EMPTY.
      check_bstr_length(value);
      target->vt = VT_BSTR;
      target->bstrVal = string_to_bstr(value);
      return;
    case T_NIL:
      target->vt = VT_NULL;
      return;
    case T_TRUE:
      target->vt = VT_BOOL;
      target->boolVal = VARIANT_TRUE;
      return;
    case T_FALSE:
      target->vt = VT_BOOL;
      target->boolVal = VARIANT_FALSE;
      return;
    case T_OBJECT:
    case T_DATA: {
      const VALUE classes[] = {tessra_cEntity, tessra_cAttribute, tessra_cEntities,
                               tessra_cAttributes};
      // A wrapper of any of the four bridge classes goes as its interface with one added
      // reference, which clearing the argument releases. A wrapper with a null interface goes as a
      // null VT_DISPATCH.
      for (VALUE klass : classes) {
        if (RTEST(rb_obj_is_kind_of(value, klass))) {
          IDispatch* dispatch = get_handle(value)->dispatch;
          target->vt = VT_DISPATCH;
          target->pdispVal = dispatch;
          if (dispatch) dispatch->AddRef();
          return;
        }
      }
      return;  // other objects go as an empty argument
    }
    default:
      // The target is cleared before TypeError, so the caller's argument list holds nothing for
      // this slot.
      VariantClear(target);
      rb_raise(rb_eTypeError, "value type not supported");
  }
}

const VARIANT* target_of(const VARIANT& value) {
  const VARIANT* v = &value;
  // Stops after kMaxReferenceSteps hops. A longer chain returns the VARIANT it reached, still a
  // reference, so object_of and text_of give null for it; a null link gives null.
  for (int hops = 0; v && v->vt == kVariantRef && hops < kMaxReferenceSteps; ++hops) {
    v = v->pvarVal;
  }
  return v;
}

IDispatch* object_of(const VARIANT& value) {
  const VARIANT* v = target_of(value);
  return v && v->vt == VT_DISPATCH ? v->pdispVal : nullptr;
}

BSTR text_of(const VARIANT& value) {
  const VARIANT* v = target_of(value);
  return v && v->vt == VT_BSTR ? v->bstrVal : nullptr;
}

namespace {

// The number of an object identifier "#<digits>"; false for any other text
// and for a number beyond 64 bits.
bool number_in_oid(BSTR oid, uint64_t* out) {
  // Rejects null, text not starting with '#', and a bare "#".
  if (!oid || oid[0] != u'#' || oid[1] == 0) return false;
  uint64_t n = 0;
  for (const OLECHAR* c = oid + 1; *c; ++c) {
    if (*c < u'0' || *c > u'9') return false;
    const uint64_t digit = uint64_t(*c - u'0');
    // n*10+digit fits exactly when n <= (UINT64_MAX-digit)/10, so "#18446744073709551615" is
    // accepted and "#18446744073709551616" is refused.
    if (n > (UINT64_MAX - digit) / 10) return false;
    n = n * 10 + digit;
  }
  *out = n;
  return true;
}

}  // namespace

// For example, OID "#42" gives 42; an OID in another form with P21ID 7 gives 7; a P21ID of -3 or a
// non-integer gives 0.
uint64_t entity_instance_number(const DispHandle* entity) {
  VARIANT answer;
  get_property(entity, u"OID", &answer);  // clears the answer when it raises
  uint64_t n = 0;
  const bool found = number_in_oid(text_of(answer), &n);
  VariantClear(&answer);
  if (found) return n;
  get_property(entity, u"P21ID", &answer);
  const VARIANT* v = target_of(answer);
  // P21ID may come as a 32-bit or 16-bit integer, possibly behind a reference; anything else
  // counts as 0.
  const long id = !v ? 0 : v->vt == VT_I4 ? long(v->lVal) : v->vt == VT_I2 ? long(v->iVal) : 0;
  VariantClear(&answer);
  return id > 0 ? uint64_t(id) : 0;
}

VALUE answer_to_string(VARIANT* answer) {
  // Non-text answers (VT_NULL, numbers, objects) give an empty UTF-8 String.
  VALUE out = answer->vt == VT_BSTR ? bstr_to_string(answer->bstrVal) : rb_utf8_str_new("", 0);
  VariantClear(answer);
  return out;
}

int32_t answer_to_int32(VARIANT* answer) {
  // Integer answers own nothing, so they are returned without clearing; a byte answer widens to
  // 0..255.
  switch (answer->vt) {
    case VT_I4:
      return answer->lVal;
    case VT_I2:
      return answer->iVal;
    case VT_UI1:
      return answer->bVal;
    default:
      VariantClear(answer);
      raise_illegal_return();
  }
}

bool answer_to_bool(VARIANT* answer) {
  switch (answer->vt) {
    case VT_BOOL:
      return answer->boolVal != 0;
    case VT_I2:
      return answer->iVal != 0;
    case VT_I4:
      // A VT_I4 answer counts by its low 16 bits only: 0x10000 gives false, 0x10001 gives true.
      return SHORT(answer->lVal) != 0;
    default:
      VariantClear(answer);
      raise_illegal_return();
  }
}

VALUE answer_to_wrapper(VARIANT* answer, VALUE (*wrap)(IDispatch*, const DispHandle*),
                        const DispHandle* parent) {
  // The type is checked before the null test, so a VT_DISPATCH answer with a null object gives
  // nil, while a VT_EMPTY answer raises.
  if (answer->vt != VT_DISPATCH) {
    VariantClear(answer);
    raise_illegal_return();
  }
  if (!answer->pdispVal) return Qnil;
  WrapAnswer w{answer->pdispVal, wrap, parent};
  // wrap runs under with_variant_cleared, so the answer's reference is released after wrapping
  // even if wrap raises.
  return with_variant_cleared(answer, run_wrap, reinterpret_cast<VALUE>(&w));
}

int32_t integer_to_int32(VALUE v) {
  if (!RB_INTEGER_TYPE_P(v)) {
    rb_raise(rb_eTypeError, "wrong argument type %s (expected Integer)", rb_obj_classname(v));
  }
  // For example, 2**31 passes the type check and NUM2INT raises RangeError, while 1.0 raises
  // TypeError above.
  return NUM2INT(v);
}

int32_t fixnum_to_int32(VALUE v) {
  Check_Type(v, T_FIXNUM);
  return NUM2INT(v);
}

int16_t fixnum_low16(VALUE v) {
  Check_Type(v, T_FIXNUM);
  // For example, 0x12345 gives 0x2345, 0xFFFF gives -1, and -1 gives -1.
  return static_cast<int16_t>(static_cast<uint16_t>(FIX2LONG(v) & 0xFFFF));
}

int32_t fixnum_to_one_based(VALUE v) {
  Check_Type(v, T_FIXNUM);
  const long position = FIX2LONG(v);
  // Keeps position+1 within int32: 0 gives 1, INT32_MAX-1 gives INT32_MAX, INT32_MAX raises, and
  // INT32_MIN-1 gives INT32_MIN.
  if (position < INT32_MIN - 1L || position >= INT32_MAX) {
    rb_raise(rb_eRangeError, "index %ld out of range", position);
  }
  return int32_t(position + 1);
}
