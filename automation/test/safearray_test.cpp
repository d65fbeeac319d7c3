/*
 * Tests the SAFEARRAY functions using one-dimensional vectors. Creation zeroes the data and
 * records the element type and size, and the bounds run from the lower bound to lower plus count
 * minus one. SafeArrayPtrOfIndex refuses indexes outside those bounds, and the lock count blocks
 * destruction until every lock is undone. Destruction releases interface elements and frees string
 * elements. Null arrays give E_INVALIDARG, except that GetDim gives 0 and Destroy succeeds.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "counting_dispatch.h"
#include "tessra/automation.h"

namespace {

TEST(SafeArray, CreatesEveryElementTypeZeroed) {
  struct Case {
    VARTYPE vt;
    ULONG size;
  };
  // Expected cbElements per accepted element type; pointer-sized types use the platform pointer
  // size.
  const Case cases[] = {
      {VT_I2, 2},
      {VT_I4, 4},
      {VT_R4, 4},
      {VT_R8, 8},
      {VT_CY, 8},
      {VT_DATE, 8},
      {VT_BSTR, sizeof(BSTR)},
      {VT_DISPATCH, sizeof(void*)},
      {VT_ERROR, 4},
      {VT_BOOL, 2},
      {VT_VARIANT, sizeof(VARIANT)},
      {VT_UNKNOWN, sizeof(void*)},
      {VT_UI1, 1},
      {VT_I1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vt);
    SAFEARRAY* psa = SafeArrayCreateVector(c.vt, 0, 3);
    ASSERT_NE(psa, nullptr);
    EXPECT_EQ(SafeArrayGetDim(psa), 1u);
    EXPECT_EQ(psa->cbElements, c.size);
    VARTYPE vt = VT_EMPTY;
    ASSERT_EQ(SafeArrayGetVartype(psa, &vt), S_OK);
    EXPECT_EQ(vt, c.vt);
    // Three elements of c.size bytes, for example 3 * 8 = 24 zero bytes for VT_R8.
    const std::vector<char> zeros(3 * c.size, 0);
    EXPECT_EQ(std::memcmp(psa->pvData, zeros.data(), zeros.size()), 0);
    EXPECT_EQ(SafeArrayDestroy(psa), S_OK);
  }
  // These are not element types: empty, null, decimal, a type already flagged as an array, and an
  // unknown number. Creation must return null for each.
  for (VARTYPE vt : {VARTYPE(VT_EMPTY), VARTYPE(VT_NULL), VARTYPE(VT_DECIMAL),
                     VARTYPE(VT_ARRAY | VT_I4), VARTYPE(99)}) {
    EXPECT_EQ(SafeArrayCreateVector(vt, 0, 1), nullptr) << vt;
  }
}

TEST(SafeArray, Bounds) {
  struct Case {
    LONG lower;
    ULONG count;
    LONG upper;
  };
  // upper is lower + count - 1: {1,3} gives 3, the empty {5,0} gives 4, and {INT32_MAX,1} just
  // fits.
  const Case cases[] = {{0, 3, 2}, {1, 3, 3}, {5, 0, 4}, {-2, 2, -1}, {INT32_MAX, 1, INT32_MAX}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lower);
    SAFEARRAY* psa = SafeArrayCreateVector(VT_I4, c.lower, c.count);
    ASSERT_NE(psa, nullptr);
    LONG lower = 0, upper = 0;
    EXPECT_EQ(SafeArrayGetLBound(psa, 1, &lower), S_OK);
    EXPECT_EQ(SafeArrayGetUBound(psa, 1, &upper), S_OK);
    EXPECT_EQ(lower, c.lower);
    EXPECT_EQ(upper, c.upper);
    EXPECT_EQ(SafeArrayGetLBound(psa, 2, &lower), DISP_E_BADINDEX);
    EXPECT_EQ(SafeArrayGetUBound(psa, 0, &upper), DISP_E_BADINDEX);
    SafeArrayDestroy(psa);
  }
  // Bounds that do not fit a LONG are refused rather than wrapped.
  EXPECT_EQ(SafeArrayCreateVector(VT_I4, INT32_MAX, 2), nullptr);
  // An empty vector at INT32_MIN would need an upper bound of INT32_MIN - 1, which does not fit,
  // so it is refused even with no elements.
  EXPECT_EQ(SafeArrayCreateVector(VT_I4, INT32_MIN, 0), nullptr);
}

TEST(SafeArray, PtrOfIndexChecksBounds) {
  SAFEARRAY* psa = SafeArrayCreateVector(VT_I4, 1, 3);
  for (LONG i = 1; i <= 3; ++i) {
    void* at = nullptr;
    // The index goes in by address because indexes are passed as an array, one per dimension.
    ASSERT_EQ(SafeArrayPtrOfIndex(psa, &i, &at), S_OK);
    *static_cast<LONG*>(at) = i * 10;
  }
  // Index 1 maps to element 0 because the lower bound is 1.
  EXPECT_EQ(static_cast<LONG*>(psa->pvData)[0], 10);
  EXPECT_EQ(static_cast<LONG*>(psa->pvData)[2], 30);
  for (LONG bad : {0, 4, -1, INT32_MIN, INT32_MAX}) {
    void* at = nullptr;
    EXPECT_EQ(SafeArrayPtrOfIndex(psa, &bad, &at), DISP_E_BADINDEX) << bad;
    EXPECT_EQ(at, nullptr);
  }
  SafeArrayDestroy(psa);

  SAFEARRAY* empty = SafeArrayCreateVector(VT_I4, 5, 0);
  LONG five = 5;
  void* at = nullptr;
  // An empty vector has no valid index, not even its lower bound.
  EXPECT_EQ(SafeArrayPtrOfIndex(empty, &five, &at), DISP_E_BADINDEX);
  SafeArrayDestroy(empty);
}

// Each Lock must be matched by an Unlock before Destroy succeeds; an Unlock with no lock
// outstanding gives E_UNEXPECTED.
TEST(SafeArray, LockCountGuardsDestroy) {
  SAFEARRAY* psa = SafeArrayCreateVector(VT_BSTR, 0, 1);
  EXPECT_EQ(SafeArrayUnlock(psa), E_UNEXPECTED);
  ASSERT_EQ(SafeArrayLock(psa), S_OK);
  ASSERT_EQ(SafeArrayLock(psa), S_OK);
  EXPECT_EQ(SafeArrayDestroy(psa), DISP_E_ARRAYISLOCKED);
  ASSERT_EQ(SafeArrayUnlock(psa), S_OK);
  EXPECT_EQ(SafeArrayDestroy(psa), DISP_E_ARRAYISLOCKED);
  ASSERT_EQ(SafeArrayUnlock(psa), S_OK);
  EXPECT_EQ(SafeArrayUnlock(psa), E_UNEXPECTED);
  EXPECT_EQ(SafeArrayDestroy(psa), S_OK);
}

TEST(SafeArray, DestroyReleasesElements) {
  CountingDispatch object;
  for (VARTYPE vt : {VT_DISPATCH, VT_UNKNOWN}) {
    SAFEARRAY* psa = SafeArrayCreateVector(vt, 0, 3);
    IUnknown** items = static_cast<IUnknown**>(psa->pvData);
    items[0] = &object;
    items[2] = &object;
    // The two stored pointers count as references the array owns, so Destroy must take refs from 3
    // back to 1, skipping the null slot between them.
    object.refs += 2;
    EXPECT_EQ(SafeArrayDestroy(psa), S_OK);
    EXPECT_EQ(object.refs, 1u) << vt;
  }
  // BSTR elements are freed; ASan reports a leak if they are not.
  SAFEARRAY* strings = SafeArrayCreateVector(VT_BSTR, 0, 2);
  // Element 0 stays null, so Destroy must cope with a null string beside an allocated one.
  static_cast<BSTR*>(strings->pvData)[1] = SysAllocString(u"element");
  EXPECT_EQ(SafeArrayDestroy(strings), S_OK);
}

TEST(SafeArray, NullArguments) {
  LONG bound = 0;
  void* at = nullptr;
  VARTYPE vt = 0;
  EXPECT_EQ(SafeArrayGetLBound(nullptr, 1, &bound), E_INVALIDARG);
  EXPECT_EQ(SafeArrayGetUBound(nullptr, 1, &bound), E_INVALIDARG);
  EXPECT_EQ(SafeArrayLock(nullptr), E_INVALIDARG);
  EXPECT_EQ(SafeArrayUnlock(nullptr), E_INVALIDARG);
  EXPECT_EQ(SafeArrayPtrOfIndex(nullptr, &bound, &at), E_INVALIDARG);
  EXPECT_EQ(SafeArrayGetVartype(nullptr, &vt), E_INVALIDARG);
  EXPECT_EQ(SafeArrayGetDim(nullptr), 0u);
  EXPECT_EQ(SafeArrayDestroy(nullptr), S_OK);
}

}  // namespace
