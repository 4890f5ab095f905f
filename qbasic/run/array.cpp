// Array storage with QuickBASIC's bounds rules.
#include "qbasic/run/array.h"

#include <algorithm>

#include "dos/error.h"

namespace qbasic::run {

// Lays elements out in one flat run and turns subscripts into positions in it. dim sets the
// strides so that the last subscript varies fastest, and index multiplies by them after testing
// each subscript. While an element is lent, dim and erase refuse to touch the storage. The bounds
// and size checks in dim come before its first assignment, so a refused DIM leaves the array as it
// was.
void Array::dim(const std::vector<Bounds>& bounds, bool redim) {
  if ((dimensioned_ && !redim) || lent_ > 0) throw dos::Error(dos::kDuplicateDefinition);
  if (bounds.empty() || static_cast<int>(bounds.size()) > kMaxDims) throw dos::Error(dos::kSubscriptOutOfRange);
  int64_t count = 1;
  for (const Bounds& b : bounds) {
    if (b.lower > b.upper) throw dos::Error(dos::kSubscriptOutOfRange);
    count *= int64_t{b.upper} - b.lower + 1;
    int64_t size = kind_ == Kind::String ? int64_t{sizeof(std::string)} : elem_size_;
    // Testing after each dimension keeps the product from overflowing: at most 2^28 bytes so far
    // times an extent of at most 2^32 fits in 64 bits.
    if (count * size > kMaxBytes) throw dos::Error(dos::kOutOfMemory);
  }
  bounds_ = bounds;
  // No subscript lies in 1 TO 0, so index1 on a multi-dimensional array falls through to index,
  // which raises the error.
  one_ = bounds.size() == 1 ? bounds[0] : Bounds{1, 0};
  strides_.assign(bounds.size(), 1);
  for (int d = static_cast<int>(bounds.size()) - 2; d >= 0; --d)
    strides_[d] = strides_[d + 1] * (int64_t{bounds[d + 1].upper} - bounds[d + 1].lower + 1);
  count_ = count;
  bytes_.clear();
  strs_.clear();
  if (kind_ == Kind::String)
    strs_.assign(static_cast<size_t>(count), std::string());
  else
    bytes_.assign(static_cast<size_t>(count * elem_size_), 0);
  dimensioned_ = true;
}

void Array::erase(bool keep_bounds) {
  if (lent_ > 0) throw dos::Error(dos::kDuplicateDefinition);
  if (keep_bounds && dimensioned_) {
    std::fill(bytes_.begin(), bytes_.end(), 0);
    for (std::string& s : strs_) s.clear();
    return;
  }
  dimensioned_ = false;
  bounds_.clear();
  one_ = Bounds{1, 0};
  strides_.clear();
  count_ = 0;
  bytes_ = {};
  strs_ = {};
}

void Array::ensure(int dims) {
  if (dimensioned_) return;
  dim(std::vector<Bounds>(static_cast<size_t>(dims < 1 ? 1 : dims), Bounds{0, 10}));
}

int32_t Array::lbound(int dim) const {
  if (!dimensioned_ || dim < 1 || dim > dims()) throw dos::Error(dos::kSubscriptOutOfRange);
  return bounds_[dim - 1].lower;
}

int32_t Array::ubound(int dim) const {
  if (!dimensioned_ || dim < 1 || dim > dims()) throw dos::Error(dos::kSubscriptOutOfRange);
  return bounds_[dim - 1].upper;
}

int64_t Array::index(const int32_t* subs, int n) const {
  if (!dimensioned_ || n != dims()) throw dos::Error(dos::kSubscriptOutOfRange);
  int64_t i = 0;
  for (int d = 0; d < n; ++d) {
    if (subs[d] < bounds_[d].lower || subs[d] > bounds_[d].upper) throw dos::Error(dos::kSubscriptOutOfRange);
    // With bounds (0 TO 2, 0 TO 3) the strides are 4 and 1, so (2, 3) gives 2 * 4 + 3 = 11, the
    // last of 12.
    i += (int64_t{subs[d]} - bounds_[d].lower) * strides_[d];
  }
  return i;
}

}  // namespace qbasic::run
