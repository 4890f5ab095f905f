// jexbench_sort: the sort kernel as a native program of its own, the other side of the
// end-to-end measurement: builds and sorts the 20,000 keys and writes SORTED.TXT (first and
// last key) in the working directory.
#include <fstream>
#include <string>

#include "bench_kernels.h"

int main() {
  std::string keys = bench::SortKernel(true);
  std::ofstream out("SORTED.TXT", std::ios::binary | std::ios::trunc);
  out << keys.substr(0, 25) << "\r\n" << keys.substr(25) << "\r\n";
  return out ? 0 : 1;
}
