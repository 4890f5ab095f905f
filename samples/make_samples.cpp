// jexsamples SOURCE_DIR OUT_DIR: the build step that makes the phone-book samples. It
// writes the data base files from SOURCE_DIR's tables into OUT_DIR (made when missing;
// its other files are left alone), copies the exit program MENU.BAS, and has the report
// and inquiry generators write and compile the two sample programs there through the
// headless player.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "samples/sample_programs.h"
#include "samples/sample_tables.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: jexsamples SOURCE_DIR OUT_DIR\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path source = argv[1];
  const fs::path out = argv[2];
  try {
    const jex::samples::SampleDataBase sample = jex::samples::ReadSample(source);
    fs::create_directories(out);
    jex::samples::WriteDataBase(sample, out);
    fs::copy_file(source / "menu.bas", out / "MENU.BAS", fs::copy_options::overwrite_existing);
    jex::samples::MakeSamplePrograms(sample, out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "jexsamples: %s\n", e.what());
    return 1;
  }
  return 0;
}
