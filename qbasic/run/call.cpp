// Procedure calls and argument binding.
#include "qbasic/run/call.h"

#include <cstring>

#include "dos/error.h"

namespace qbasic::run {

namespace {

// Gives lent arrays back however the call ends.
class Lent {
 public:
  // This also runs when binding or the callee throws, so an array lent for an early argument is
  // given back even if a later argument fails.
  ~Lent() {
    for (Array* a : arrays) a->give_back();
  }
  // One entry per loan, not per array: a call that passes two elements of one array lists it
  // twice, to match its two lend() calls.
  std::vector<Array*> arrays;
};

// Keeps the callee's frame on the list of running calls.
class Active {
 public:
  Active(Runtime& rt, Frame& f) : rt_(rt) {
    // Raised before use, so a recursive activation of the same procedure gets a different serial
    // from its caller's.
    f.serial = ++rt.next_serial;
    rt.active.push_back(&f);
  }
  ~Active() { rt_.active.pop_back(); }
  // A copy would pop a second entry from the list when it is destroyed.
  Active(const Active&) = delete;
  Active& operator=(const Active&) = delete;

 private:
  Runtime& rt_;
};

// Limits nesting to kMaxDepth calls. The count is undone by hand before the throw because a
// destructor does not run for an object whose constructor failed.
class Depth {
 public:
  explicit Depth(Runtime& rt) : rt_(rt) {
    if (++rt_.depth > Runtime::kMaxDepth) {
      --rt_.depth;
      throw dos::Error(dos::kOutOfStackSpace);
    }
  }
  ~Depth() { --rt_.depth; }
  Depth(const Depth&) = delete;
  Depth& operator=(const Depth&) = delete;

 private:
  Runtime& rt_;
};

}  // namespace

CallSite::CallSite(Proc& proc, std::vector<CallArg> args) : proc_(proc), args_(std::move(args)) {}

// Argument i fills slot i of the callee, left to right. The two lists belong to the caller, so
// loans made before an error are still known there.
void CallSite::bind(Runtime& rt, Frame& callee, std::vector<Array*>& lent, std::vector<CopyBackTarget>& back) const {
  for (size_t i = 0; i < args_.size() && i < callee.ptr.size(); ++i) {
    const CallArg& a = args_[i];
    const SlotLayout& s = proc_.layout.slots[i];
    auto slot = static_cast<uint32_t>(i);
    switch (a.pass) {
      case front::ArgPass::Value: {
        void* own = callee.own(slot);
        callee.ptr[i] = own;
        if (a.place) {
          // The shorter size wins: a 10-byte record given to an 8-byte parameter copies 8 bytes.
          std::memcpy(own, a.place->bytes(rt), s.size < a.place->size ? s.size : a.place->size);
        } else if (s.kind == Kind::String) {
          std::string buf;
          std::string_view v = a.value->sval(rt, buf);
          static_cast<std::string*>(own)->assign(v);
        } else if (s.kind == Kind::Fixed) {
          std::string buf;
          AssignFixed(static_cast<uint8_t*>(own), s.size, a.value->sval(rt, buf));
        } else {
          StoreNumber(static_cast<uint8_t*>(own), s.kind, a.value->number(rt));
        }
        break;
      }
      case front::ArgPass::Ref: {
        // The loan comes before the address is taken, and it covers the evaluation of the later
        // arguments too.
        if (Array* arr = a.place->array(rt)) {
          arr->lend();
          lent.push_back(arr);
        }
        callee.ptr[i] = a.place->kind == Kind::String ? static_cast<void*>(a.place->str(rt))
                                                      : static_cast<void*>(a.place->bytes(rt));
        break;
      }
      case front::ArgPass::CopyBack: {
        if (Array* arr = a.place->array(rt)) {
          arr->lend();
          lent.push_back(arr);
        }
        void* own = callee.own(slot);
        callee.ptr[i] = own;
        // The address is kept for the return, so subscripts are not evaluated a second time after
        // the callee may have changed their variables.
        uint8_t* target = a.place->bytes(rt);
        static_cast<std::string*>(own)->assign(FixedView(target, a.place->size));
        back.push_back(CopyBackTarget{target, a.place->size, slot});
        break;
      }
      case front::ArgPass::Array:
        // The array object stays where it is even when the callee REDIMs it.
        callee.ptr[i] = a.array.get(rt);
        break;
    }
  }
}

// Works in argument order: if one variable is passed twice, the later argument's text is what
// remains.
void CallSite::copy_back(Frame& callee, const std::vector<CopyBackTarget>& back) const {
  // The targets were lent (array elements) or are variables: their bytes have not moved.
  for (const CopyBackTarget& t : back)
    AssignFixed(t.bytes, t.size, *static_cast<const std::string*>(callee.ptr[t.slot]));
}

void CallSite::invoke(Runtime& rt, const std::function<void(Frame&)>& result) const {
  Depth depth(rt);
  Frame callee(proc_.layout, rt.statics(proc_));
  Active running(rt, callee);
  {
    Lent lent;
    std::vector<CopyBackTarget> back;
    // Arguments are evaluated before the FrameSwitch, while the caller's frame is still current.
    bind(rt, callee, lent.arrays, back);
    {
      FrameSwitch in(rt, callee);
      rt.run(proc_, callee, 0);
    }
    // Runs while the arrays are still lent; an error in the callee skips it, leaving the caller's
    // strings unchanged.
    copy_back(callee, back);
  }
  // The callee's frame is still alive here, but the loans have already ended.
  if (result) result(callee);
}

void CallSite::invoke(Runtime& rt) const { invoke(rt, nullptr); }

// A STRING * n result is a String to the surrounding expression; result_kind_ keeps the stored
// form for sval().
CallFunction::CallFunction(Kind k, uint32_t result_slot, uint32_t fixed_len, CallSite site)
    : ExprNode(IsStringy(k) ? Kind::String : k), result_slot_(result_slot), fixed_len_(fixed_len),
      site_(std::move(site)), result_kind_(k) {
  calls = true;
}

int32_t CallFunction::ival(Runtime& rt) const {
  int32_t v = 0;
  site_.invoke(rt, [&](Frame& f) {
    auto* p = static_cast<const uint8_t*>(f.ptr[result_slot_]);
    v = result_kind_ == Kind::Integer ? LoadI16(p) : LoadI32(p);
  });
  return v;
}

double CallFunction::dval(Runtime& rt) const {
  if (IsIntegral(result_kind_)) return ival(rt);
  double v = 0;
  site_.invoke(rt, [&](Frame& f) {
    v = LoadNumber(static_cast<const uint8_t*>(f.ptr[result_slot_]), result_kind_);
  });
  return v;
}

std::string_view CallFunction::sval(Runtime& rt, std::string& buf) const {
  site_.invoke(rt, [&](Frame& f) {
    // The frame is about to go, so a variable-length result can be moved out; a fixed one is
    // copied into buf. Either way the returned view lives in buf.
    if (result_kind_ == Kind::Fixed)
      buf.assign(FixedView(static_cast<const uint8_t*>(f.ptr[result_slot_]), fixed_len_));
    else
      buf = std::move(*static_cast<std::string*>(f.ptr[result_slot_]));
  });
  return buf;
}

}  // namespace qbasic::run
