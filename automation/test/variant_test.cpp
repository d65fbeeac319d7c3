/*
 * Tests the VARIANT life cycle. VariantInit empties a value. VariantClear releases owned
 * interfaces, strings and arrays exactly once and then empties the VARIANT, leaving by-reference
 * targets alone. It refuses unknown types and locked arrays and leaves the VARIANT unchanged.
 * VariantCopy clears the destination and then copies deeply, adding interface references,
 * duplicating strings with embedded zeros and copying arrays with their bounds and nested values.
 * CountingDispatch counts show each reference taken is given back once.
 */
#include <gtest/gtest.h>

#include "counting_dispatch.h"
#include "tessra/automation.h"

namespace {

// Starts from VariantInit so all value fields are zero before the type is set; callers then fill
// in the field the type needs.
VARIANT make(VARTYPE vt) {
  VARIANT v;
  VariantInit(&v);
  v.vt = vt;
  return v;
}

TEST(Variant, InitGivesEmpty) {
  VARIANT v;
  v.vt = VT_I4;
  v.lVal = 7;
  VariantInit(&v);
  EXPECT_EQ(v.vt, VT_EMPTY);
}

TEST(Variant, ClearReleasesInterfacesOnce) {
  for (VARTYPE vt : {VT_DISPATCH, VT_UNKNOWN}) {
    CountingDispatch object;
    object.AddRef();  // the VARIANT's reference
    VARIANT v = make(vt);
    // pdispVal serves both types because the pointer fields share storage in the union and
    // CountingDispatch is also an IUnknown.
    v.pdispVal = &object;
    ASSERT_EQ(VariantClear(&v), S_OK);
    EXPECT_EQ(object.refs, 1u) << vt;
    EXPECT_EQ(v.vt, VT_EMPTY);
    // Clearing zeroes the whole VARIANT, so the second clear below finds VT_EMPTY and releases
    // nothing.
    EXPECT_EQ(v.pdispVal, nullptr);
    ASSERT_EQ(VariantClear(&v), S_OK);  // clearing twice is safe
    EXPECT_EQ(object.refs, 1u);
  }
}

TEST(Variant, ClearLeavesByReferenceTargetsAlone) {
  CountingDispatch object;
  IDispatch* slot = &object;
  BSTR text = SysAllocString(u"kept");
  VARIANT inner = make(VT_BSTR);
  inner.bstrVal = SysAllocString(u"inner");
  SAFEARRAY* array = SafeArrayCreateVector(VT_I4, 0, 2);

  // Clearing must empty each VARIANT without releasing slot's object, freeing text, clearing inner
  // or destroying array, which the checks after the loop confirm.
  VARIANT refs[] = {make(VT_BYREF | VT_DISPATCH), make(VT_BYREF | VT_BSTR),
                    make(VT_BYREF | VT_VARIANT), make(VT_BYREF | VT_ARRAY | VT_I4)};
  refs[0].ppdispVal = &slot;
  refs[1].pbstrVal = &text;
  refs[2].pvarVal = &inner;
  refs[3].pparray = &array;
  for (VARIANT& v : refs) {
    EXPECT_EQ(VariantClear(&v), S_OK);
    EXPECT_EQ(v.vt, VT_EMPTY);
  }
  EXPECT_EQ(object.refs, 1u);
  EXPECT_EQ(SysStringLen(text), 4u);
  EXPECT_EQ(inner.vt, VT_BSTR);
  EXPECT_EQ(SafeArrayGetDim(array), 1u);
  SysFreeString(text);
  VariantClear(&inner);
  SafeArrayDestroy(array);
}

TEST(Variant, ClearRejectsUnknownTypesAndKeepsThem) {
  // Unhandled type numbers, plain VT_VARIANT without VT_BYREF, an array of VT_DECIMAL, which has
  // no element size, a flag bit other than VT_ARRAY and VT_BYREF, and a reference to empty are all
  // refused.
  for (VARTYPE vt : {VARTYPE(15), VARTYPE(18), VARTYPE(VT_VARIANT), VARTYPE(VT_ARRAY | VT_DECIMAL),
                     VARTYPE(0x1000 | VT_I4), VARTYPE(VT_BYREF | VT_EMPTY)}) {
    VARIANT v = make(vt);
    EXPECT_EQ(VariantClear(&v), DISP_E_BADVARTYPE) << std::hex << vt;
    EXPECT_EQ(v.vt, vt);
  }
}

TEST(Variant, ClearOfLockedArrayFailsAndKeepsIt) {
  VARIANT v = make(VT_ARRAY | VT_I4);
  v.parray = SafeArrayCreateVector(VT_I4, 0, 3);
  ASSERT_EQ(SafeArrayLock(v.parray), S_OK);
  // The destroy failure returns before VariantInit runs, so the VARIANT still holds the array and
  // can be cleared once it is unlocked.
  EXPECT_EQ(VariantClear(&v), DISP_E_ARRAYISLOCKED);
  EXPECT_EQ(v.vt, VT_ARRAY | VT_I4);
  ASSERT_EQ(SafeArrayUnlock(v.parray), S_OK);
  EXPECT_EQ(VariantClear(&v), S_OK);
}

TEST(Variant, ClearDestroysArraysWithTheirElements) {
  CountingDispatch object;
  VARIANT v = make(VT_ARRAY | VT_VARIANT);
  v.parray = SafeArrayCreateVector(VT_VARIANT, 1, 2);
  VARIANT* items = static_cast<VARIANT*>(v.parray->pvData);
  items[0].vt = VT_DISPATCH;
  items[0].pdispVal = &object;
  object.AddRef();
  items[1].vt = VT_BSTR;
  items[1].bstrVal = SysAllocString(u"freed under ASan");
  EXPECT_EQ(VariantClear(&v), S_OK);
  EXPECT_EQ(object.refs, 1u);
}

TEST(Variant, CopyIsDeep) {
  CountingDispatch object;
  VARIANT src = make(VT_DISPATCH);
  src.pdispVal = &object;
  object.AddRef();
  VARIANT dst = make(VT_EMPTY);
  ASSERT_EQ(VariantCopy(&dst, &src), S_OK);
  // object starts at 1; src's reference makes 2 and the copy's AddRef makes 3.
  EXPECT_EQ(object.refs, 3u);
  EXPECT_EQ(dst.pdispVal, &object);

  // Copying over a value clears what it held first.
  VARIANT text = make(VT_BSTR);
  const OLECHAR raw[] = u"ab\0cd";
  text.bstrVal = SysAllocStringLen(raw, 5);
  ASSERT_EQ(VariantCopy(&dst, &text), S_OK);
  // Copying over dst first cleared it, releasing its interface: 3 becomes 2.
  EXPECT_EQ(object.refs, 2u);
  EXPECT_NE(dst.bstrVal, text.bstrVal);
  EXPECT_EQ(SysStringLen(dst.bstrVal), 5u);
  // Index 3 lies past the embedded zero, so the copy took its length from the stored length rather
  // than stopping at the zero.
  EXPECT_EQ(dst.bstrVal[3], u'c');

  VARIANT array = make(VT_ARRAY | VT_DISPATCH);
  array.parray = SafeArrayCreateVector(VT_DISPATCH, 3, 2);
  static_cast<IDispatch**>(array.parray->pvData)[1] = &object;
  object.AddRef();
  ASSERT_EQ(VariantCopy(&dst, &array), S_OK);
  EXPECT_NE(dst.parray, array.parray);
  // The array's own reference made 3, and copying its element added one more for the copy, giving
  // 4.
  EXPECT_EQ(object.refs, 4u);
  LONG lower = 0, upper = 0;
  SafeArrayGetLBound(dst.parray, 1, &lower);
  SafeArrayGetUBound(dst.parray, 1, &upper);
  // Bounds carry over: lower bound 3 with two elements gives upper bound 4.
  EXPECT_EQ(lower, 3);
  EXPECT_EQ(upper, 4);

  // Clearing all four drops the references held by src, dst's array element and array's element,
  // back to the object's own 1.
  for (VARIANT* v : {&src, &dst, &text, &array}) EXPECT_EQ(VariantClear(v), S_OK);
  EXPECT_EQ(object.refs, 1u);
}

TEST(Variant, CopyOfArrayOfVariantsCopiesNestedStrings) {
  VARIANT src = make(VT_ARRAY | VT_VARIANT);
  src.parray = SafeArrayCreateVector(VT_VARIANT, 0, 1);
  VARIANT* item = static_cast<VARIANT*>(src.parray->pvData);
  item->vt = VT_BSTR;
  item->bstrVal = SysAllocString(u"x");
  VARIANT dst = make(VT_EMPTY);
  ASSERT_EQ(VariantCopy(&dst, &src), S_OK);
  VARIANT* copied = static_cast<VARIANT*>(dst.parray->pvData);
  EXPECT_EQ(copied->vt, VT_BSTR);
  // A distinct pointer shows the nested string was duplicated, so clearing both arrays frees each
  // string once.
  EXPECT_NE(copied->bstrVal, item->bstrVal);
  VariantClear(&src);
  VariantClear(&dst);
}

TEST(Variant, CopyRejectsUnknownSourceAndLeavesDestination) {
  VARIANT src = make(VARTYPE(99));
  VARIANT dst = make(VT_I4);
  dst.lVal = 5;
  // The source type is checked before the destination is cleared, so a refused copy leaves dst as
  // it was.
  EXPECT_EQ(VariantCopy(&dst, &src), DISP_E_BADVARTYPE);
  EXPECT_EQ(dst.vt, VT_I4);
  EXPECT_EQ(dst.lVal, 5);
}

}  // namespace
