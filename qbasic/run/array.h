// Array storage: bounds per dimension, elements as bytes (numbers, STRING * n, TYPE
// records in file layout) or as variable-length strings. DIM, REDIM, ERASE, LBOUND and
// UBOUND act on it; subscripts outside the bounds are error 9.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qbasic/run/value.h"

namespace qbasic::run {

struct Bounds {
  int32_t lower = 0;
  int32_t upper = 10;
};

class Array {
 public:
  static constexpr int kMaxDims = 8;
  // The most element bytes one array may hold; more is error 7 (beyond that the host's
  // memory is the limit, and running out of it is error 7 too).
  static constexpr int64_t kMaxBytes = int64_t{256} << 20;

  Array(Kind kind, int elem_size) : kind_(kind), elem_size_(elem_size) {}

  Kind kind() const { return kind_; }
  int elem_size() const { return elem_size_; }
  bool dimensioned() const { return dimensioned_; }
  // DIMmed with constant bounds: ERASE clears it instead of freeing it.
  bool is_static() const { return static_; }
  void set_static(bool s) { static_ = s; }
  // Bounds of dimension d (0-based), for comparing a repeated static DIM.
  const std::vector<Bounds>& bounds() const { return bounds_; }
  int dims() const { return static_cast<int>(bounds_.size()); }
  int64_t count() const { return count_; }

  // Allocates with the bounds (error 9 when lower > upper, error 7 when too big); every
  // element starts as zero bytes, NUL bytes or "". Error 10 when already dimensioned
  // (unless `redim`), or when an element is lent to a procedure call.
  void dim(const std::vector<Bounds>& bounds, bool redim = false);
  // ERASE: a static array keeps its bounds with its elements cleared; a dynamic one is freed.
  void erase(bool keep_bounds);
  // Implicit DIM of an array used before any DIM: 0..10 in each of `dims` dimensions.
  void ensure(int dims);

  int32_t lbound(int dim) const;   // 1-based dimension number; error 9 when invalid
  int32_t ubound(int dim) const;

  // Element index of the subscripts (error 9 outside the bounds or wrong count).
  int64_t index(const int32_t* subs, int n) const;
  int64_t index1(int32_t sub) const {
    if (sub < one_.lower || sub > one_.upper) return index(&sub, 1);
    return sub - one_.lower;
  }

  uint8_t* bytes(int64_t i) { return bytes_.data() + i * elem_size_; }
  std::string& str(int64_t i) { return strs_[static_cast<size_t>(i)]; }

  // Elements lent by reference to a running procedure: the array must not move meanwhile.
  void lend() { ++lent_; }
  void give_back() { --lent_; }
  // A copy handed to another program (CHAIN) lends nothing.
  void forget_lending() { lent_ = 0; }

 private:
  Kind kind_;
  int elem_size_;
  bool dimensioned_ = false;
  bool static_ = false;
  int lent_ = 0;
  std::vector<Bounds> bounds_;
  Bounds one_{1, 0};  // the bounds of a one-dimensional array; none (1 TO 0) otherwise
  std::vector<int64_t> strides_;
  int64_t count_ = 0;
  std::vector<uint8_t> bytes_;
  std::vector<std::string> strs_;
};

}  // namespace qbasic::run
