// The temporaries of a generator's run and their commit, keep or removal.
#include "gen/output_set.h"

#include <filesystem>

#include "basic/text.h"
#include "dos/error.h"

namespace jex::gen {

namespace {

// The directory part of a DOS name, with its separator ("" for the current directory).
std::string DirectoryOf(std::string_view name) {
  const size_t cut = name.find_last_of("\\/:");
  return cut == std::string_view::npos ? std::string() : std::string(name.substr(0, cut + 1));
}

bool SameName(std::string_view a, std::string_view b) { return basic::UCase(a) == basic::UCase(b); }

// True when any entry stands at the name, a link to nothing included: a temporary is only
// made where nothing is, so that it is never written through a link.
bool AnythingAt(dos::Machine& m, std::string_view name) {
  try {
    std::error_code ec;
    return std::filesystem::symlink_status(m.fs.resolve(name), ec).type() != std::filesystem::file_type::not_found;
  } catch (const dos::Error&) {
    return false;
  }
}

}  // namespace

OutputSet::~OutputSet() {
  try {
    Abandon();
  } catch (...) {
    // Leaving a run must not fail: a temporary that cannot be removed stays.
  }
}

const OutputSet::Output* OutputSet::Find(std::string_view name) const {
  for (const Output& o : outputs_)
    if (SameName(o.name, name)) return &o;
  return nullptr;
}

// "~JEX" + four digits + ".$$$": a DOS name no generator writes, the first one free.
std::string OutputSet::NewTemporaryName(std::string_view name) const {
  const std::string dir = DirectoryOf(name);
  for (int n = 0; n < 10000; ++n) {
    std::string digits = std::to_string(n);
    const std::string candidate = dir + "~JEX" + std::string(4 - digits.size(), '0') + digits + ".$$$";
    bool taken = m_.fs.exists(candidate) || m_.fs.is_directory(candidate) || AnythingAt(m_, candidate);
    for (const Output& o : outputs_) taken = taken || SameName(o.temporary, candidate);
    if (!taken) return candidate;
  }
  throw dos::Error(dos::kTooManyFiles);
}

void OutputSet::Open(std::string_view name, int file_number) {
  if (m_.fs.is_directory(name)) throw dos::Error(dos::kPathFileAccessError);
  // An old output must be one this run may replace: opening it to append writes nothing
  // and fails as writing it would.
  if (m_.fs.exists(name)) {
    m_.files.open(name, dos::FileMode::Append, file_number);
    m_.files.close(file_number);
  }
  Output o{std::string(name), NewTemporaryName(name), file_number};
  m_.files.open(o.temporary, dos::FileMode::Output, file_number);
  outputs_.push_back(std::move(o));
}

std::string OutputSet::TemporaryName(std::string_view name) const {
  const Output* o = Find(name);
  return o ? o->temporary : std::string();
}

void OutputSet::Close() {
  for (const Output& o : outputs_) m_.files.close(o.file_number);
}

void OutputSet::Commit() {
  Close();
  while (!outputs_.empty()) {
    m_.fs.replace(outputs_.front().temporary, outputs_.front().name);
    outputs_.erase(outputs_.begin());
  }
}

void OutputSet::KeepRejected(std::string_view name, std::string_view kept_as) {
  Close();
  for (auto it = outputs_.begin(); it != outputs_.end(); ++it) {
    if (!SameName(it->name, name)) continue;
    // Until it is kept, the temporary stays one of the set, removed if keeping it fails.
    m_.fs.replace(it->temporary, kept_as);
    outputs_.erase(it);
    break;
  }
  Abandon();
}

void OutputSet::Abandon() {
  std::vector<Output> left;
  left.swap(outputs_);
  for (const Output& o : left) {
    try {
      // What the stream still held may fail to be written (a full disk): it is thrown away.
      m_.files.close(o.file_number);
    } catch (const dos::Error&) {
    }
    try {
      m_.fs.remove(o.temporary);
    } catch (const dos::Error&) {
      // Already gone, or not ours to remove: nothing more to do.
    }
  }
}

}  // namespace jex::gen
