// Making the two sample programs: the report and inquiry generators run through the
// headless player over the sample data base, write each program's source and batch
// file, and the batch file compiles and links it.
#pragma once

#include <filesystem>

#include "samples/sample_tables.h"

namespace jex::samples {

// Generates, compiles and links every report and inquiry of `sample` in `dir`, which
// holds the sample's data base files; throws SampleError when a program is not made.
void MakeSamplePrograms(const SampleDataBase& sample, const std::filesystem::path& dir);

}  // namespace jex::samples
